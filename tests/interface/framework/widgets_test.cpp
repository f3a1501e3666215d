/*
 * Tries the small interface widgets one at a time on a bare canvas: pins, button behaviours, click
 * reports, clouds, screen adapters, grids and pop-ups. Most tests build a widget through the kit,
 * let a few frames pass for layout or animation, and then read positions, scales and texts. The
 * tests of click reports listen to the local analytics service and tap as a player would.
 */
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/framework/widgets/button_behaviours.h"
#include "interface/framework/widgets/cloud.h"
#include "interface/framework/widgets/grid_layout_group_extended.h"
#include "interface/framework/widgets/screen_adapters.h"
#include "platform/services/local/local_analytics.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using WidgetsTest = TouchTest;

TEST_F(WidgetsTest, APinShowsOnlyAboveZero) {
  UINotificationPin& pin = kit::AddPin(canvas_);
  pin.SetCount(12);
  EXPECT_TRUE(pin.node().active_self());
  EXPECT_EQ(pin.node().GetInChildren<Text>()->text(), "12");
  // A count of zero hides the whole pin instead of showing "0".
  pin.SetCount(0);
  EXPECT_FALSE(pin.node().active_self());
}

TEST_F(WidgetsTest, OnlyAnInteractableButtonGoesDownButAnyComesUp) {
  Button& button = kit::AddNode(canvas_, "Button", Vec2(200)).Add<Button>();
  // The behaviours act on this child, not on the button's node, so the area that takes touches
  // keeps its place and size.
  Node& graphic = button.node().AddChild();
  button.node().Add<ScaleButton>(graphic);
  // Both behaviours drive the same graphic, one its scale and the other its position, so they do
  // not disturb each other.
  button.node().Add<MoveButton>(graphic, MoveButtonOptions{.move_duration = 0.1f});

  Press({0, 0});
  RunFor(0.2);
  EXPECT_EQ(graphic.scale(), Vec3(0.95f, 0.95f, 1));
  EXPECT_EQ(graphic.position().y, -10);

  // Switched off while held down: the release must still bring the graphic up, and the press after
  // it must not push it down again.
  button.SetInteractable(false);
  Release();
  Press({0, 0});
  RunFor(0.2);
  EXPECT_EQ(graphic.scale(), Vec3(1));
  EXPECT_EQ(graphic.position().y, 0);
}

TEST_F(WidgetsTest, AClickIsReportedOnceUnderTheFirstIdGiven) {
  std::vector<std::string> reports;
  // Declared after the list it fills, so it is destroyed first and cannot write into a list that
  // is gone. The listening lasts as long as this object.
  const Subscription listening =
      LocalAnalytics::Instance().sent.Subscribe([&](auto, const std::string& json) { reports.push_back(json); });
  Node& node = kit::AddNode(canvas_, "Button", Vec2(200)).Add<Button>().node();
  node.Add<ScaleButton>(node.AddChild(), ScaleButtonOptions{.analytics_id = "first"});
  node.Add<MoveButton>(node.AddChild(), MoveButtonOptions{.analytics_id = "second"});
  Tap(node);
  // Both behaviours carry an id, but one tap makes one report, under the id of the one added
  // first.
  EXPECT_THAT(reports, ElementsAre(HasSubstr("first")));
}

TEST_F(WidgetsTest, TheKitsButtonsReportTheirNames) {
  std::vector<std::string> reports;
  const Subscription listening =
      LocalAnalytics::Instance().sent.Subscribe([&](auto, const std::string& json) { reports.push_back(json); });
  Tap(kit::AddButton(canvas_, "Play", "PLAY").node());
  Tap(kit::AddLink(canvas_, "Later", "Later", theme::kHint, {0, 400}).button.node());
  // The many buttons of one name go by their pop-up's, or by their feature's at the side of the home page.
  Node& popup = kit::AddNode(canvas_, "GiftPanel", Vec2(600));
  // This component marks GiftPanel as the pop-up. The close button sits deeper, inside "Trim", yet
  // is reported as "GiftPanel/Close", so the search passes over the nodes between.
  popup.Add<OverlayUIScreenBase>();
  Tap(kit::AddCloseButton(kit::AddNode(popup, "Trim", Vec2(200))).node());
  Tap(kit::AddSideButton(kit::AddNode(canvas_, "Gifts", Vec2(200), {0, -400}), "Open", "icons/gift").button.node());
  EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr("button"), HasSubstr(R"("Play")")), HasSubstr(R"("Later")"),
                                   HasSubstr(R"("GiftPanel/Close")"), HasSubstr(R"("Gifts/Open")")));
}

TEST_F(WidgetsTest, ACloudComesBackOnTheLeftAtTheSameHeight) {
  // Starts just short of 1400, so that three frames carry it over the edge and round to -1400. The
  // tolerance of 2 covers the drift in those frames.
  Node& cloud = kit::AddNode(canvas_, "Cloud", {}, {1399.9f, 300}).Add<Cloud>().node();
  Step(3);
  EXPECT_NEAR(cloud.position().x, -1400, 2);
  EXPECT_EQ(cloud.position().y, 300);
}

TEST_F(WidgetsTest, LayoutsAdaptToATallScreen) {
  Screen::Instance().SetWindowSize({1080, 2340});
  Node& top = kit::AddLayer(canvas_, "Top");
  top.Add<UIRatioRescale>(UIRatioRescale::VerticalAnchor::Top);
  Node& full = kit::AddLayer(canvas_, "Full");
  full.Add<UIRatioRescale>(UIRatioRescale::VerticalAnchor::FullHeight, UIRatioRescale::HorizontalAnchor::FullWidth);
  Node& bar = canvas_.AddChild();
  canvas_.Add<iOSCameraSafeAreaHelper>(std::vector<Ref<Node>>{bar});
  Step(2);

  // The layer is scaled down, but its own size is the full screen's and its top edge stays at
  // 1170, half of 2340. So it shrinks towards the top and not towards the centre.
  EXPECT_NEAR(top.scale().x, 0.8205f, 1e-4f);
  EXPECT_EQ(top.Size(), Vec2(1080, 2340));
  EXPECT_NEAR(top.WorldRect().max.y, 1170, 0.01f);
  // Stretched both ways, a layer must still cover the whole screen.
  EXPECT_NEAR(glm::distance(full.WorldRect().size(), Vec2(1080, 2340)), 0, 0.01f);
  EXPECT_EQ(bar.position().y, -90);
}

TEST_F(WidgetsTest, AGridCentresItsShortLastLine) {
  Node& grid = kit::AddNode(canvas_, "Grid", Vec2(300));
  grid.Add<GridLayoutGroupExtended>(GridOptions{.constraint = GridConstraint::FixedColumnCount, .constraint_count = 3});
  for (int i = 0; i < 7; ++i) grid.AddChild();
  Step();
  // Seven cells in three columns make lines of 3, 3 and 1. The single cell of the last line sits
  // at x = 0 instead of in the left column, and y = -100 is the middle of the lowest third of the
  // 300 high grid.
  EXPECT_EQ(grid.children().back()->WorldRect().center(), Vec2(0, -100));
}

TEST_F(WidgetsTest, APopupGrowsAroundItsBodyAndItsButtonsTakeTaps) {
  const kit::Popup popup = kit::AddPopup(canvas_, "Title");
  Text& text = kit::AddParagraph(popup.body, "Short");
  kit::PlateButton& play = kit::AddButton(popup.body, "Play", "Play");
  const kit::Link later = kit::AddLink(popup.node, "Later", "Later");
  // Sizes are worked out during a frame, so one must pass before the height is read, and again
  // after the text changes.
  Step();
  const float height = popup.frame.node().Size().y;
  text.SetText("A text that is long enough to be broken into several lines of the pop-up's body");
  Step();
  EXPECT_GT(popup.frame.node().Size().y, height);
  // The button's lower left corner is still inside the body, so the body has grown along with the
  // text pushing the button down.
  EXPECT_TRUE(popup.body.WorldRect().Contains(play.node().WorldRect().min));

  // The list's type is spelled out because the pointers differ in type and it could not be
  // deduced.
  for (Button* button : std::initializer_list<Button*>{&play, &later.button, popup.close}) {
    int clicks = 0;
    // Ends with each round, so a count holds the clicks of its own button alone.
    const Subscription counting = button->clicked.Subscribe([&] { ++clicks; });
    // The shorter side decides whether a finger can hit the button.
    EXPECT_GE(glm::min(button->node().Size().x, button->node().Size().y), theme::kTouchTarget);
    Tap(button->node());
    EXPECT_EQ(clicks, 1) << button->node().name();
  }
}

}  // namespace
}  // namespace brim
