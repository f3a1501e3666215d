/*
 * Builds the whole menu under one canvas and returns references to the parts the managers use.
 * Later siblings are drawn over earlier ones, so the order of the calls is the order of the
 * layers: scenery, home page, shop page, top bar and navigation bar. The small helpers each add
 * one piece to the parent they are given. The pages and counters must exist before MainMenu and
 * RewardTargets, which take references to them.
 */
#include "interface/menu/menu_layout.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/widgets/cloud.h"
#include "interface/menu/main_menu.h"
#include "interface/menu/map/ui_levels_panel.h"
#include "interface/menu/navigation/navigation_bar_layout.h"
#include "platform/draw/canvas.h"
#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

constexpr Color kSkyTop = Color::Hex(0x45a8ff);
constexpr Color kSkyBottom = Color::Hex(0xd4f2ff);
// As wide as the widest canvas, so that it is cropped and never stretched.
constexpr Vec2 kLandscapeSize{1440, 1240};
constexpr float kTopBarHeight = 190;
// Reaches past any notch or system bar.
constexpr float kBleed = 300;
constexpr float kMapY = 520;
// Enough to climb out of the tallest screen.
constexpr int kMapLevels = 10;

// A strip across the top of `parent`, starting `from` below its edge.
Node& AddTopStrip(Node& parent, std::string name, float from, float height) {
  // Stretched between the left and right edges, so a width of 0 means the parent's full width. The
  // pivot at the top makes the strip grow downward, and a negative `from` starts it above the
  // edge.
  Node& strip = parent.AddChild(std::move(name)).SetAnchors({0, 1}, {1, 1}).SetPivot(anchor::kTop);
  return strip.SetSize(0, height).SetPosition(0, -from);
}

constexpr std::string_view kLandscape = "menu/landscape";

void AddLandscape(Node& page) {
  // The gradient begins 380 below the top of the page. The plain strip that the caller adds above
  // it ends at 381, and the shared unit keeps a seam from showing.
  kit::AddLayer(page, "Sky", {.top = kTopBarHeight * 2, .bottom = 800}).Add<Image>().SetGradient(kSkyTop, kSkyBottom);
  // Each pair is an offset from the page's centre line and a share of its height from the bottom.
  // The centres at -880, -1250 and 900 lie outside even a canvas 1440 wide, where half the width
  // is 720.
  for (const Vec2 place : {Vec2{-330, 0.8f}, {360, 0.69f}, {-880, 0.63f}, {-1250, 0.75f}, {900, 0.84f}, {-120, 0.6f}}) {
    Node& cloud = page.AddChild("Cloud").SetAnchor({0.5f, place.y}).SetPosition(place.x, 0);
    cloud.Add<Cloud>().SetRestsWhenLeftAlone().image().SetAlpha(0.85f);
  }
  Node& land = page.AddChild("Landscape").SetPivot(anchor::kBottom).Place(anchor::kBottom, {0, 0}, kLandscapeSize);
  land.Add<Image>(Sprite(kLandscape));
}

// The trail disappears into it before it reaches the counters.
void AddHaze(Node& safe_area) {
  constexpr float kClear = 150;
  // Solid colour from 300 above the safe area to 150 below its top edge. The fade starts at 149,
  // overlapping by one unit, and is fully clear at 319.
  AddTopStrip(safe_area, "Haze", -kBleed, kBleed + kClear).Add<Image>(kSkyTop);
  AddTopStrip(safe_area, "HazeEdge", kClear - 1, 170).Add<Image>().SetGradient(kSkyTop, kSkyTop.WithAlpha(0));
}

Node& AddSideColumn(Node& safe_area, std::string name, Vec2 corner) {
  // The column's pivot is in its middle, so half a button plus 30 leaves a margin of 30 at the
  // edge. The sign flips for a right-hand corner, which mirrors the column.
  const float x = (corner.x == 0 ? 1.0f : -1.0f) * (kit::kSideButtonSize.x / 2 + 30);
  Node& column = safe_area.AddChild(std::move(name)).SetPivot(anchor::kTop);
  // Starts 240 below the corner, which is 50 under the top bar. The height of 0 is left for the
  // fitting column to set.
  column.Place(corner, {x, -kTopBarHeight - 50}, {kit::kSideButtonSize.x, 0});
  column.Add<Column>(LineOptions{.spacing = 44, .fit = true});
  return column;
}

// The button and its sparks are siblings in a holder, and the sparks are added last so that they
// fly over the button.
MainMenuPlayButton& AddPlayButton(Node& safe_area) {
  Node& holder = kit::AddNode(safe_area, "PlayHolder", kit::kFootButtonSize, {0, kit::kFootButtonY, anchor::kBottom});
  kit::PlateButton& button = kit::AddButton(holder, "Play", "PLAY", Tone::Go, kit::kFootButtonSize);
  // A cream rim sets it off from the grass.
  Node& rim = kit::AddLayer(button.plate().node(), "Rim", Insets::All(-12));
  rim.Add<Image>(theme::kCream).SetRadius(76).SetShadow(theme::kInk.WithAlpha(0.28f), {0, -14}, 10);
  // The rim is made after the button is complete, so it has to be moved to the front of the child
  // list to be drawn beneath the plate's other children.
  rim.SetSiblingIndex(0);
  button.label().SetFontSize(112);
  button.face().Add<kit::Shine>(3.5f);

  const ParticleStyle sparks{.sprite = Sprite("ui/sparkle"),
                             .colors = {theme::kGold, kWhite},
                             .burst = 8,
                             .life = {0.35f, 0.6f},
                             .radius = 120,
                             .speed = {500, 900},
                             .drag = 5,
                             .size = {44, 76},
                             .end_size = 0.2f};
  return holder.Add<MainMenuPlayButton>(button, holder.AddChild("RewardFX").Add<ParticleImage>(sparks));
}

ShopPanelPage& AddShopPage(Node& canvas) {
  Node& page = kit::AddLayer(canvas, "ShopPage");
  // The background takes the pointer, so a press between the shop's items does not fall through to
  // the home page, which lies beneath it.
  page.Add<Image>().SetGradient(Color::Hex(0x5b41c9), Color::Hex(0x34237e)).SetRaycastTarget();
  Node& safe_area = kit::AddSafeArea(page);
  Node& content = kit::AddLayer(safe_area, "Content", {.top = kTopBarHeight, .bottom = kNavigationBarHeight});
  AddTopStrip(safe_area, "Header", -kBleed, kBleed + kTopBarHeight)
      .Add<Image>(theme::kFrame)
      .SetShadow(theme::kInk, {0, -10})
      .SetRaycastTarget();
  return page.Add<ShopPanelPage>(content);
}

}  // namespace

void PrepareHomePage() {
  // Canvas units become pixels here: at a scale of 0.75 the picture is made at 1080 by 930. The
  // sprite and the size are the ones AddLandscape shows; change them together, or the picture made
  // ahead is not the one needed.
  Composer::Instance().Prepare(Sprite(kLandscape), kLandscapeSize * Screen::Instance().CanvasScale());
}

MenuLayout BuildMenuLayout(Node& canvas) {
  canvas.Add<Canvas>(theme::kSceneInterfaceOrder);
  // Outside the home page, so that there is always something behind two fading pages.
  Node& scenery = kit::AddLayer(canvas, "Scenery");
  AddTopStrip(scenery, "Zenith", 0, kTopBarHeight * 2 + 1).Add<Image>(kSkyTop);
  AddLandscape(scenery);

  Node& page = kit::AddLayer(canvas, "HomePage");
  Node& safe_area = kit::AddSafeArea(page);
  // The map's lower edge, where the first badge stands, is 520 above the bottom of the safe area,
  // which leaves the room below for the play button.
  auto& levels = kit::AddLayer(safe_area, "LevelMap", {.bottom = kMapY}).Add<UILevelsPanel>(kMapLevels);
  // Has to follow the map, since it hides the trail by being drawn over it.
  AddHaze(safe_area);
  MainMenuPlayButton& play = AddPlayButton(safe_area);
  Node& left = AddSideColumn(safe_area, "LeftButtons", anchor::kTopLeft);
  Home& home = page.Add<Home>(left, AddSideColumn(safe_area, "RightButtons", anchor::kTopRight));
  auto& home_page = page.Add<HomeMainMenuPanelPage>(home);
  ShopPanelPage& shop_page = AddShopPage(canvas);

  // The bar has a safe area of its own, added after both pages, so the counters stay visible over
  // the shop's header as well.
  Node& top = AddTopStrip(kit::AddSafeArea(canvas), "TopBar", 0, kTopBarHeight);
  auto& lives = kit::AddNode(top, "Lives", CounterPanel::kSize, {225, 0, anchor::kLeft}).Add<UILivesPanel>();
  auto& coins = kit::AddNode(top, "Coins", CounterPanel::kSize, {625, 0, anchor::kLeft}).Add<UICurrencyPanel>(true);
  Button& settings = kit::AddIconButton(top, "Settings", "icons/gear", Tone::Neutral, 128, {-100, 0, anchor::kRight});

  // Building the navigation bar inside this call still places it after the top bar and both pages,
  // so it is drawn over them.
  auto& menu =
      canvas.Add<MainMenu>(std::vector<MainMenuPanelPage*>{&home_page, &shop_page}, BuildNavigationBar(canvas));
  canvas.AddChild("RewardStart").Add<RewardTargets>(coins, lives, play);
  return {levels, coins, lives, menu, home, shop_page, settings};
}

}  // namespace brim
