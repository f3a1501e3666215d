#include "races/solo/ui_race_solo_screen_layout.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {
namespace {

constexpr float kHeaderHeight = 470;
constexpr float kFooterHeight = 230;
constexpr float kTubeWidth = 200;
constexpr float kStandHeight = 110;
constexpr Vec2 kCoinSize{150, 60};
constexpr Color kTubeGlass = Color::Hex(0xffffff, 0.28f);
constexpr Color kTubeRim = Color::Hex(0xffffff, 0.7f);

}  // namespace

Node& BuildTubeCoin(Node& parent) {
  Node& coin = kit::AddNode(parent, "Coin", kCoinSize);
  coin.SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  coin.Add<Image>();
  return coin;
}

RaceSoloScreenLayout BuildRaceSoloScreenLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  Image& background = kit::AddLayer(contents, "Sky").Add<Image>(kWhite);
  Node& safe = kit::AddSafeArea(contents);

  ScrollView& scroll = kit::AddLayer(safe, "Scroll", {.top = kHeaderHeight, .bottom = kFooterHeight}).Add<ScrollView>();
  // Everything on the tube counts its height from the top of the stand.
  Node& ground = kit::AddNode(scroll.content(), "Ground", {}, {0, kStandHeight, anchor::kBottom});
  Node& clouds = kit::AddNode(ground, "Clouds", {});
  kit::AddPlate(ground, Tone::Frame, {kTubeWidth + 140, kStandHeight}, {.radius = 30, .lip = 12},
                {0, -kStandHeight / 2});
  Node& tube = kit::AddNode(ground, "Tube", {kTubeWidth, 0});
  tube.SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  tube.Add<Image>(kTubeGlass).SetRadius(kTubeWidth / 2).SetOutline(kTubeRim, 8);
  kit::AddLayer(tube, "Glint", {.left = 26, .top = 60, .right = kTubeWidth - 56, .bottom = 60})
      .Add<Image>(Color::Hex(0xffffff, 0.55f))
      .SetRadius(15);
  Node& coins = kit::AddLayer(tube, "Coins");
  Node& markers = kit::AddNode(ground, "Markers", {}, {-kTubeWidth / 2 - 110, 0});
  Node& checkpoints = kit::AddNode(ground, "Checkpoints", {});
  Node& falling = kit::AddLayer(tube, "Falling");

  Node& header = kit::AddNode(safe, "Header", {1000, kHeaderHeight}, {0, -kHeaderHeight / 2, anchor::kTop});
  kit::AddRibbon(header, "Pile Up!", Tone::Event, {620, 152}, {0, -110});
  kit::PlateButton& close = kit::AddCloseButton(header, {-80, -90, anchor::kTopRight});
  kit::PlateButton& info =
      kit::AddRoundButton(header, "Info", "icons/info", Tone::Neutral, 128, {80, -90, anchor::kTopLeft});
  const kit::Pill timer = kit::AddPill(header, "icons/clock", "", {320, 80}, {0, -260});
  Text& description = kit::AddFittedLabel(header, "", theme::kHeading.Sized(52), 960, {0, -360});

  Node& footer = kit::AddNode(safe, "Footer", {1000, kFooterHeight}, {0, kFooterHeight / 2, anchor::kBottom});
  kit::PlateButton& claim_all = kit::AddButton(footer, "ClaimAll", "Claim all", Tone::Go);
  claim_all.plate().node().Add<kit::Pulse>();
  kit::PlateButton& continue_button = kit::AddButton(footer, "Continue", "Continue", Tone::Neutral);
  return {background, scroll,      tube,        coins,     checkpoints,     markers, clouds, falling,
          timer.node, timer.label, description, claim_all, continue_button, info,    close};
}

}  // namespace brim
