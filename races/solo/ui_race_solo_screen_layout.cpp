#include "races/solo/ui_race_solo_screen_layout.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/framework/widgets/cloud.h"

namespace brim {
namespace {

// The header holds the buttons, the title, the countdown and the description, from the top down.
constexpr float kHeaderHeight = 520;
constexpr float kButtonsY = -90;
constexpr float kTitleY = -235;
constexpr float kTimerY = -375;
constexpr float kDescriptionY = -465;
// Below the header the ladder fades into the band over this height.
constexpr float kHeaderEdgeHeight = 130;
// Reaches past any notch or system bar.
constexpr float kBleed = 300;
constexpr float kFooterHeight = 230;
// The grass in front of the ladder, its tufts a little over the footer.
constexpr Vec2 kMeadowSize{1440, 260};
constexpr float kMeadowHeight = kFooterHeight;
// The view ends just below the lowest dip of the grass, so that its edge never shows and a coin centred in it is
// centred in what can be seen.
constexpr float kScrollBottom = 200;

constexpr float kTubeWidth = 220;
constexpr Vec2 kCoinSize{150, 60};
// The tube's picture keeps its mouth and its foot and stretches between them.
constexpr Insets kTubeBorder{.left = 0, .top = 80, .right = 0, .bottom = 70};
// The base wraps the foot of the tube.
constexpr Vec2 kStandSize{440, 200};
constexpr float kStandOverlap = 40;
// As wide as the widest canvas, so that it is cropped and never stretched; the drill stands on its crest.
// Its foot reaches down behind the grass.
constexpr Vec2 kHillSize{1440, 440};
constexpr float kHillCrestDepth = 170;
constexpr Color kSoil = Color::Hex(0x2f9e48);

// Far clouds that stay put behind the ladder while it scrolls, at fractions of the screen's height. Being scenery, they
// rest with the idle decoration.
constexpr Vec2 kFarClouds[] = {{-380, 0.62f}, {420, 0.45f}, {-150, 0.28f}, {300, 0.12f}};

}  // namespace

Node& BuildTubeCoin(Node& parent) {
  Node& coin = kit::AddNode(parent, "Coin", kCoinSize);
  coin.SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  coin.Add<Image>();
  return coin;
}

void PaintRaceSoloSky(const RaceSoloScreenLayout& layout, Color top, Color bottom) {
  layout.background.SetGradient(top, bottom);
  layout.header_band.SetColor(top);
  layout.header_edge.SetGradient(top, top.WithAlpha(0));
}

RaceSoloScreenLayout BuildRaceSoloScreenLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  Image& background = kit::AddLayer(contents, "Sky").Add<Image>(kWhite);
  for (const Vec2 place : kFarClouds) {
    Node& cloud = contents.AddChild("FarCloud").SetAnchor({0.5f, place.y}).SetPosition(place.x, 0);
    cloud.Add<Cloud>().SetRestsWhenLeftAlone().image().SetAlpha(0.55f);
  }
  Node& safe = kit::AddSafeArea(contents);
  // Under the bottom system bar the grass goes on in its soil's colour.
  Node& soil = safe.AddChild("Soil").SetAnchors({0, 0}, {1, 0}).SetPivot(anchor::kTop);
  soil.SetSize(0, kBleed).SetPosition(0, 0).Add<Image>(kSoil);

  ScrollView& scroll = kit::AddLayer(safe, "Scroll", {.top = kHeaderHeight, .bottom = kScrollBottom}).Add<ScrollView>();
  kit::AddNode(scroll.content(), "Hill", kHillSize, {0, kHillSize.y / 2 - kScrollBottom, anchor::kBottom})
      .Add<Image>(Sprite("races/solo_ground"));
  static_assert(RaceSoloScreenLayout::kTubeFoot - kStandSize.y + kStandOverlap ==
                    kHillSize.y - kHillCrestDepth - kScrollBottom - 20,
                "the drill's feet sink a little into the crest of the hill");
  // Everything on the tube counts its height from the tube's foot.
  Node& ground = kit::AddNode(scroll.content(), "Ground", {}, {0, RaceSoloScreenLayout::kTubeFoot, anchor::kBottom});
  Node& clouds = kit::AddNode(ground, "Clouds", {});
  Node& tube = kit::AddNode(ground, "Tube", {kTubeWidth, 0});
  tube.SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  tube.Add<Image>(Sprite("races/solo_tube", kTubeBorder));
  Node& coins = kit::AddLayer(tube, "Coins");
  kit::AddLayer(tube, "Glint").Add<Image>(Sprite("races/solo_tube_glint", kTubeBorder));
  kit::AddNode(ground, "Stand", kStandSize, {0, kStandOverlap - kStandSize.y / 2})
      .Add<Image>(Sprite("races/solo_stand"));
  Node& markers = kit::AddNode(ground, "Markers", {}, {-kTubeWidth / 2 - 110, 0});
  Node& checkpoints = kit::AddNode(ground, "Checkpoints", {});
  Node& falling = kit::AddLayer(tube, "Falling");

  Node& band = safe.AddChild("HeaderBand").SetAnchors({0, 1}, {1, 1}).SetPivot(anchor::kTop);
  Image& header_band = band.SetSize(0, kBleed + kHeaderHeight).SetPosition(0, kBleed).Add<Image>(kWhite);
  Node& edge = safe.AddChild("HeaderEdge").SetAnchors({0, 1}, {1, 1}).SetPivot(anchor::kTop);
  Image& header_edge = edge.SetSize(0, kHeaderEdgeHeight).SetPosition(0, -kHeaderHeight + 1).Add<Image>();
  Node& header = kit::AddNode(safe, "Header", {1000, kHeaderHeight}, {0, -kHeaderHeight / 2, anchor::kTop});
  kit::AddRibbon(header, "Pile Up!", Tone::Event, {620, 152}, {0, kTitleY, anchor::kTop});
  kit::PlateButton& close = kit::AddCloseButton(header, {-80, kButtonsY, anchor::kTopRight});
  kit::PlateButton& info =
      kit::AddRoundButton(header, "Info", "icons/info", Tone::Neutral, 128, {80, kButtonsY, anchor::kTopLeft});
  const kit::Pill timer = kit::AddPill(header, "icons/clock", "", {320, 80}, {0, kTimerY, anchor::kTop});
  Text& description = kit::AddFittedLabel(header, "", theme::kHeading.Sized(52), 960, {0, kDescriptionY, anchor::kTop});

  // The ladder goes down behind the grass, and the buttons that end the race stand on it.
  Node& meadow = safe.AddChild("Meadow").SetAnchors({0, 0}, {1, 0}).SetPivot(anchor::kBottom);
  meadow.SetSize(0, kMeadowHeight).SetPosition(0, 0);
  kit::AddNode(meadow, "Grass", kMeadowSize, {0, kMeadowSize.y / 2, anchor::kBottom})
      .Add<Image>(Sprite("races/solo_meadow"));
  Node& footer = kit::AddNode(safe, "Footer", {1000, kFooterHeight}, {0, kFooterHeight / 2, anchor::kBottom});
  kit::PlateButton& claim_all = kit::AddButton(footer, "ClaimAll", "Claim all", Tone::Go);
  claim_all.plate().node().Add<kit::Pulse>();
  kit::PlateButton& continue_button = kit::AddButton(footer, "Continue", "Continue", Tone::Neutral);
  return {background, header_band, header_edge, scroll,      tube,      coins,           checkpoints, markers, clouds,
          falling,    timer.node,  timer.label, description, claim_all, continue_button, info,        close};
}

}  // namespace brim
