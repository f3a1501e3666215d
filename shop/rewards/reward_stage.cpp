/*
 * Builds the nodes of a reward screen and returns references to those that its users need later.
 * The parent receives the background, two position markers and the panel; all else hangs under the
 * panel. The layout is arranged for a transition that slides the panel, fades the contents and
 * scales two of their children.
 */
#include "shop/rewards/reward_stage.h"

#include "interface/framework/kit/kit.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr Color kSkyTop = Color::Hex(0x3d2494);
constexpr Color kSkyBottom = Color::Hex(0x1a1038);
constexpr float kSkyAlpha = 0.96f;
constexpr kit::Spot kShowcaseSpot{0, 20};
constexpr float kShowcaseSize = 840;

}  // namespace

Image& AddRewardBackground(Node& parent) {
  Image& sky = kit::AddLayer(parent, "Background").Add<Image>();
  return sky.SetGradient(kSkyTop, kSkyBottom).SetAlpha(kSkyAlpha).SetRaycastTarget();
}

RewardStage BuildRewardStage(Node& parent, std::string_view title, const std::string& button) {
  Image& background = AddRewardBackground(parent);
  // The markers are never drawn; they only hold the start and end of the slide. They share the
  // panel's parent, so their local positions can be applied to the panel directly.
  Node& from = kit::AddNode(parent, "From", {}, {0, -2200});
  Node& to = kit::AddNode(parent, "To", {});

  Node& panel = kit::AddNode(parent, "Panel", {});
  const Color light = theme::PaletteOf(Tone::Gold).light;
  kit::AddGlow(panel, 1500, Color::Hex(0x9a6bff), kShowcaseSpot);
  Node& rays = kit::AddIcon(panel, "ui/sunburst", 1240, kShowcaseSpot).SetColor(light.WithAlpha(0.75f)).node();
  kit::AddGlow(panel, 820, light, kShowcaseSpot);
  const kit::Ribbon ribbon = kit::AddRibbon(panel, title, Tone::Event, {840, 168}, {0, 620});

  // The canvas group added to this node below governs its fade and touches. The ribbon, glows and
  // rays hang directly under the panel, so they slide in visibly before the contents appear.
  Node& contents = kit::AddNode(panel, "Contents", {});
  Node& showcase = kit::AddNode(contents, "Showcase", Vec2(kShowcaseSize), kShowcaseSpot);
  // A 920 square around the showcase of 840 leaves sparkles a border of 40 on each side.
  kit::AddSparkles(contents, Vec2(kShowcaseSize + 80), kWhite, kShowcaseSpot);
  // The press scales the button itself, so the transition scales this.
  Node& button_holder = kit::AddNode(contents, "ButtonHolder", {}, {0, -620});
  kit::PlateButton& confirm = kit::AddButton(button_holder, button, button, Tone::Go, {520, 168});
  confirm.face().Add<kit::Shine>();

  // The showcase and the button holder grow with the transition, while the sparkles only fade with
  // the group.
  return {{background, panel, from, to, rays, contents.Add<CanvasGroup>(), {&showcase, &button_holder}},
          ribbon.title,
          showcase,
          confirm};
}

}  // namespace brim
