/*
 * Builds the contents of the hard-level, bonus-level and feature screens, and hands back
 * references to the parts that the panels change later. The panels' Setup() fills in the words,
 * icon and colours that depend on the level. The bonus screen is fixed once built, so its builder
 * returns nothing.
 */
#include "interface/hud/announcements/level_announcements_layout.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

// The glow, rays, embers and emblem share this height, which keeps them concentric; the band lies
// 400 below it.
constexpr float kSkullY = 230;
constexpr float kBandY = -170;

// The delay of 0.25 matches the key at which the emblem has dropped from scale 2.2 to 0.9, so the
// sparks fly as it lands. Change the two together.
ParticleStyle Embers() {
  return {.sprite = Sprite("ui/sparkle"),
          .colors = {theme::kGold, theme::kEvent, kWhite},
          .burst = 30,
          .delay = 0.25f,
          .life = {0.7f, 1.3f},
          .radius = 170,
          .speed = {500, 1300},
          .drag = 3,
          .size = {40, 90},
          .end_size = 0.2f};
}

void AddPlayButton(OverlayUIScreenBase& screen, Node& parent, std::string_view text, kit::Spot spot) {
  screen.OptionalCloseUI().Add(kit::AddButton(parent, "Continue", text, Tone::Go, kit::kButtonSize, spot));
}

}  // namespace

HardLevelLayout BuildHardLevelLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  // Glow, rays and band start out white and are tinted by the panel's Setup().
  Image& glow = kit::AddGlow(contents, 1300, kWhite.WithAlpha(0.8f), {0, kSkullY});
  Image& rays = kit::AddSunburst(contents, 1100, kWhite.WithAlpha(0.7f), {0, kSkullY});
  auto& embers = kit::AddNode(contents, "Embers", {}, {0, kSkullY}).Add<ParticleImage>(Embers());

  Node& banner = kit::AddNode(contents, "Banner", {2400, 350}, {0, kBandY}).SetAngle(4);
  Image& band = banner.Add<Image>().SetGradient(kWhite, Color::Hex(0xb8b8b8)).SetOutline(theme::kInk, 10);
  // A child of the banner, so it takes on the banner's tilt and stretch on top of its own scaling.
  Text& description = kit::AddFittedLabel(banner, "", theme::kBanner.Sized(136), 980).SetLineSpacing(0.85f);

  Node& emblem = kit::AddNode(contents, "Emblem", {}, {0, kSkullY});
  // The flames mirror each other: side -1 stands at x -250 turned by 20, side 1 at x 250 turned by
  // -20.
  for (const float side : {-1.0f, 1.0f}) {
    kit::AddIcon(emblem, "icons/flame", 270, {side * 250, -50}).node().SetAngle(side * -20);
  }
  kit::AddIcon(emblem, "icons/skull", 440);

  Animator& animator = contents.Add<Animator>();
  // The tracks overlap: the banner opens from 0.1 to 0.35, the emblem lands at 0.25 and settles at
  // 0.45, the words grow from 0.2 to 0.5, and the shake dies out at 0.8.
  animator.AddState(HardLevelLayout::ANIMATOR_REVEAL, 0.8f)
      .Scale(emblem, {{0, 2.2f}, {0.25f, 0.9f, Ease::InQuad}, {0.45f, 1, Ease::OutBack}})
      .Angle(emblem, {{0.25f, 0}, {0.35f, 7}, {0.5f, -5}, {0.65f, 2}, {0.8f, 0}})
      .Stretch(banner, {{0.1f, {1, 0, 1}}, {0.35f, Vec3(1), Ease::OutBack}})
      .Scale(description.node(), {{0.2f, 0}, {0.5f, 1, Ease::OutBack}});
  // The order must follow the fields of HardLevelLayout; the inner braces fill its image array.
  return {{&glow, &rays, &band}, description, animator, embers};
}

void BuildBonusLevelLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  kit::AddShowcase(contents, "icons/coins_5", 720, {0, 90});
  kit::AddRibbon(contents, "BONUS LEVEL", Tone::Gold, {760, 170}, {0, 520}).plate.face().Add<kit::Shine>();
  kit::AddParagraph(contents, "You have earned a treat.\nMerge away and enjoy!", theme::kHint, 860, {0, -340});
  AddPlayButton(screen, contents, "Let's go!", {0, -560});
}

FeatureLayout BuildFeatureLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  const kit::Showcase showcase = kit::AddShowcase(contents, "", 620, {0, 160});
  const kit::Ribbon title = kit::AddRibbon(contents, "NEW FEATURE", Tone::Event, {740, 164}, {0, 560});
  Text& name = kit::AddFittedLabel(contents, "", theme::kBanner.Sized(104), 900, {0, -200});
  Text& description = kit::AddParagraph(contents, "", theme::kHint, 860, {0, -290});
  // Hung from its top edge, so a longer text grows down towards the button and not up into the
  // name.
  description.node().SetPivot(anchor::kTop);
  AddPlayButton(screen, contents, "Got it!", {0, -620});
  return {title.plate, showcase.icon, name, description};
}

}  // namespace brim
