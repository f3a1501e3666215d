/*
 * Builds two full-screen pictures out of nodes, images and endless tweens: the loading screen,
 * with a bar for the caller to fill, and the curtain, with a row of hopping coins. Both share the
 * sky, picture and title helpers. Children are added from back to front, so moving a call changes
 * what covers what.
 */
#include "app/loading_layout.h"

#include <fmt/format.h>

#include "interface/framework/kit/theme.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/ui/slider.h"

namespace brim {
namespace {

constexpr int kCurtainOrder = 2 * theme::kAbovePopupsOrder;
constexpr float kSunburstTurnSeconds = 40;
constexpr float kCloudDriftSeconds = 6;
constexpr int kHoppingCoins = 4;
constexpr float kHopSeconds = 0.45f;
// The last of the four coins sets off at 3 * 0.11 = 0.33 s and lands at 0.78 s.
constexpr float kHopStagger = 0.11f;

Node& AddPicture(Node& parent, std::string_view sprite, Vec2 anchor_point, Vec2 position, Vec2 size,
                 Color color = kWhite) {
  Node& node = parent.AddChild().Place(anchor_point, position, size);
  node.Add<Image>(Sprite(sprite), color);
  return node;
}

Image& AddSky(Node& root, Color top, Color bottom) {
  return root.AddChild("Sky").Stretch().Add<Image>().SetGradient(top, bottom);
}

void AddClouds(Node& root) {
  struct Cloud {
    std::string_view sprite;
    Vec2 position;
    float width;
    float drift;
  };
  for (const auto& [sprite, position, width, drift] :
       {Cloud{"ui/cloud_1", {-360, 800}, 340, 60}, Cloud{"ui/cloud_2", {390, 200}, 300, -50},
        Cloud{"ui/cloud_2", {-410, -20}, 230, 40}}) {
    Node& cloud = AddPicture(root, sprite, anchor::kCenter, position, Vec2(width), kWhite.WithAlpha(0.85f));
    // Yoyo plays the drift back and forth: the first cloud goes from x -360 to -300 in 6 s and
    // returns in the next 6. A negative drift starts to the left.
    tween::MoveLocalX(cloud, position.x + drift, kCloudDriftSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
  }
}

void AddTitle(Node& parent, Vec2 position, float size) {
  const auto add_layer = [&](Vec2 offset, Color color) -> Text& {
    return parent.AddChild("Title")
        .Place(anchor::kCenter, position + offset, {1000, size * 1.3f})
        .Add<Text>("Brimtower", size, color);
  };
  // The dark copy goes in first, to lie behind the bright one as its shadow. Both scale with the
  // size: at 196 it sits about 15.7 units lower, with an outline of 19.6.
  add_layer({0, -size * 0.08f}, theme::kInk).SetOutline(theme::kInk, size * 0.1f);
  add_layer({0, 0}, kWhite)
      .SetGradient(Color::Hex(0xfff6b8), Color::Hex(0xffa91f))
      .SetOutline(theme::kInk, size * 0.1f);
}

Slider& AddBar(Node& root) {
  Node& bar = root.AddChild("LoadingBar").Place(anchor::kBottom, {0, 230}, {760, 84});
  bar.Add<Image>(theme::kInk)
      .SetRadius(Image::kRound)
      .SetOutline(theme::kCream, 8)
      .SetShadow(theme::kInk.WithAlpha(0.3f), {0, -10});
  // The fill reaches past both ends of its track, so that it is a disc rather than a sliver when empty.
  Node& fill = bar.AddChild("Track").Stretch({42, 16, 42, 16}).AddChild("Fill");
  // With the fill at no width, the glaze is still 2 * 26 = 52 wide, and the track is 84 - 2 * 16 =
  // 52 high, which makes the disc. Change the bar's height or these insets together.
  Node& glaze = fill.AddChild().Stretch({-26, 0, -26, 0});
  glaze.Add<Image>().SetRadius(Image::kRound).SetGradient(Color::Hex(0xffe96b), Color::Hex(0xffa91f));
  glaze.AddChild().Stretch({16, 7, 16, 30}).Add<Image>(kWhite.WithAlpha(0.45f)).SetRadius(Image::kRound);

  bar.AddChild("Caption")
      .Place(anchor::kTop, {0, 60}, {600, 80})
      .Add<Text>("Loading...", 60)
      .SetOutline(theme::kInk, 7);
  Slider& slider = bar.Add<Slider>(&fill);
  // The bar only shows progress: the start-up routine sets its value, and the player can't drag
  // it.
  slider.SetInteractable(false);
  return slider;
}

}  // namespace

Slider& BuildLoadingScreen(Node& root) {
  root.Add<Canvas>();
  AddSky(root, Color::Hex(0x45a8ff), Color::Hex(0xc4ecff));
  Node& sunburst = AddPicture(root, "ui/sunburst", anchor::kCenter, {0, 0}, {1700, 1700}, kWhite.WithAlpha(0.3f));
  // A whole turn ends at the angle it began with, and the linear ease keeps the speed even, so the
  // loop shows no seam.
  tween::RotateLocal(sunburst, {0, 0, -360}, kSunburstTurnSeconds, Turn::By).SetEase(Ease::Linear).SetLoops(kForever);
  AddClouds(root);

  // From just below the centre to the bottom, however tall the screen is.
  Node& ground = root.AddChild("Ground")
                     .SetAnchors({0, 0}, {1, 0.5f})
                     .SetPivot(anchor::kTop)
                     .SetSize(0, -170)
                     .SetPosition(0, -170);
  // The ground hangs from its top edge, so the shift and the cut in height, both 170, cancel out
  // at the bottom. On a canvas 1920 high it starts 170 below the centre and is 960 - 170 = 790
  // high.
  ground.Add<Image>(Sprite("loading/hills")).SetMode(ImageMode::Stretch);
  AddPicture(root, "loading/tower", anchor::kCenter, {0, -70}, {840, 900});
  AddTitle(root, {0, 560}, 196);
  return AddBar(root);
}

Tween BuildCurtain(Node& root) {
  root.Add<Canvas>(kCurtainOrder);
  // As a raycast target, the sky catches presses over the whole screen before they reach what lies
  // under the curtain.
  AddSky(root, Color::Hex(0x7b5cf0), Color::Hex(0x3d2a96)).SetRaycastTarget();
  AddPicture(root, "ui/glow", anchor::kCenter, {0, 40}, {1300, 1300}, kWhite.WithAlpha(0.18f));
  AddTitle(root, {0, 190}, 140);

  Tween hops = tween::Sequence(root).SetLoops(kForever);
  for (int i = 0; i < kHoppingCoins; ++i) {
    // Centres the row whatever the number of coins: four of them stand at x -255, -85, 85 and 255.
    const Vec3 home{(i - (kHoppingCoins - 1) / 2.0f) * 170, -110, 0};
    // The shadow is a node of its own beside the coin, not its child, so it stays on the ground
    // while the coin hops.
    root.AddChild()
        .Place(anchor::kCenter, {home.x, home.y - 62}, {120, 30})
        .Add<Image>(theme::kInk.WithAlpha(0.35f))
        .SetRadius(Image::kRound)
        .SetSoftness(14);
    Node& coin = AddPicture(root, fmt::format("goals/coin_{}", i + 1), anchor::kCenter, home, {160, 160});
    // Each jump lands where it started, so the next round can begin without a jerk.
    hops.Insert(i * kHopStagger, tween::JumpLocal(coin, home, 90, kHopSeconds));
  }
  return hops;
}

}  // namespace brim
