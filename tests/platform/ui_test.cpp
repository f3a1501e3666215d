/*
 * Drives the interface through queued touches, as a player would, and checks what the controls
 * report and where the layouts put their children. Touch points and node positions share the
 * canvas's units, with the origin at its centre and y pointing up. Clicks are gathered by name in
 * one list, so a touch that should do nothing shows up as an extra entry if it does something.
 */
#include "platform/draw/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

class UiTest : public TouchTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 size = {200, 200}) {
    Button& button = parent.AddChild(name).SetSize(size).Add<Button>();
    button.clicked.Add([this, name] { heard_.push_back(name); });
    return button;
  }
  ScrollView& AddList(int rows) {
    ScrollView& view = canvas_.AddChild().SetSize(600, 1000).Add<ScrollView>();
    view.content().Add<Column>(LineOptions{.fit = true, .expand_across = true});
    for (int i = 0; i < rows; ++i) AddButton(view.content(), std::to_string(i));
    // Lets the layout settle, so that the rows have their places before a test touches them.
    Step();
    return view;
  }

  std::vector<std::string> heard_;
};

// The flag is held by reference across the wait, so it must outlive the routine; the test's local
// does, since the routine ends within the next step.
Routine NoteDownAtEndOfFrame(bool& down) {
  co_await EndOfFrame();
  down = Pointer::Instance().went_down();
}

TEST_F(UiTest, TapWithinOneFrameIsSeenDownThenUpAndASecondFingerIsIgnored) {
  Pointer& pointer = Pointer::Instance();
  pointer.SetMultiTouch(false);
  pointer.QueuePress({10, 20});
  pointer.QueuePress({300, 300}, 1);
  pointer.QueueRelease({300, 300}, 1);
  pointer.QueueRelease({10, 20});
  bool down_at_end_of_frame = false;
  root().AddChild().Add<Component>().StartRoutine(NoteDownAtEndOfFrame(down_at_end_of_frame));
  Step();
  EXPECT_TRUE(down_at_end_of_frame);
  // Press and release were queued together, but the first frame shows only the press and the
  // release waits for the second. Otherwise code that polls once a frame could miss the tap.
  EXPECT_TRUE(pointer.went_down() && pointer.held() && !pointer.went_up());
  EXPECT_EQ(pointer.delta(), Vec2(0));
  Step();
  EXPECT_TRUE(pointer.went_up() && !pointer.held());
  EXPECT_EQ(pointer.position(), Vec2(10, 20));
  EXPECT_FALSE(pointer.HasQueuedInput());
}

TEST_F(UiTest, TopmostTakesTheTouchUnlessItsGroupLetsItThrough) {
  AddButton(canvas_, "under");
  CanvasGroup& group = canvas_.AddChild().Add<CanvasGroup>();
  AddButton(group.node(), "over");
  Tap({0, 0});
  // A group that is not interactive still stops the touch, so this tap is heard by neither button.
  // Only when it no longer blocks rays does the next one reach "under".
  group.SetInteractable(false);
  Tap({0, 0});
  group.SetBlocksRays(false);
  Tap({0, 0});
  // The release comes 400 away, outside a button that reaches 100 from its centre, so the press
  // does not count as a click.
  Press({0, 0}), Move({400, 0}), Release();
  EXPECT_THAT(heard_, ElementsAre("over", "under"));
  EXPECT_FALSE(IsOverInterface(OnScreen({400, 0})));
}

TEST_F(UiTest, ButtonInTheWorldIsTappedThroughItsCamera) {
  root().AddChild().SetEuler({60, 0, 0}).Add<Camera>();
  Node& button = AddButton(root(), "world", {1, 1}).node().SetPosition({2, 0, 3}).SetEuler({90, 0, 0});
  Tap({0, 0});
  Tap(button);
  EXPECT_THAT(heard_, ElementsAre("world"));
  EXPECT_NEAR(ScreenToNode(button, NodeToScreen(button, {0.25f, -0.5f})).y, -0.5f, 1e-3);
}

TEST_F(UiTest, HoverIsHeardDuringADragThatBeganElsewhere) {
  struct Zone : Component, HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { log += "in "; }
    void OnPointerExit(const PointerEvent&) override { log += "out "; }
    std::string log;
  };
  Zone& zone = canvas_.AddChild().Add<Zone>();
  // The two areas touch at x = 0 and are children of the zone. Crossing from one to the other
  // therefore gives no exit and no second enter.
  for (float x : {-100, 100}) zone.node().AddChild().Place(anchor::kCenter, {x, 0}, {200, 200}).Add<HitArea>();
  Press({0, 500}), Move({-100, 0}), Move({100, 0}), Move({0, 500}), Move({100, 0}), Release();
  EXPECT_EQ(zone.log, "in out in out ");
}

TEST_F(UiTest, GroupKeepsExactlyOneToggleOnAndSliderFollowsTheFinger) {
  ToggleGroup& group = canvas_.Add<ToggleGroup>();
  for (const std::string name : {"a", "b"}) {
    Toggle& toggle =
        canvas_.AddChild(name).Place(anchor::kLeft, {100, name == "a" ? 300 : 600}, {90, 90}).Add<Toggle>();
    toggle.SetGroup(group);
    toggle.value_changed.Add([this, name](bool on) { heard_.push_back(name + (on ? "+" : "-")); });
  }
  // The second tap on "a" is silent because its group will not let the last toggle go off. The tap
  // on "b" turns "a" off first.
  for (const char* name : {"a", "a", "b"}) Tap(*canvas_.Find(name));
  EXPECT_THAT(heard_, ElementsAre("a+", "a-", "b+"));

  Node& track = canvas_.AddChild().SetSize(400, 50);
  Node& fill = track.AddChild();
  track.Add<Slider>(&fill);
  Press({-200, 0}), Move({100, 300}), Release();
  // The track runs from -200 to 200, so a finger at 100 fills 300. Its height off the track does
  // not matter once the press has begun there.
  EXPECT_NEAR(fill.Size().x, 300, 0.1);
}

TEST_F(UiTest, DraggingAListScrollsCoastsAndClicksNothing) {
  ScrollView& view = AddList(30);
  // The view ends at -500, so this tap lies below it and must not reach the rows that continue
  // there.
  Tap({0, -700});
  Tap({0, 400});
  Press({0, -400});
  for (float y = -360; y <= 0; y += 40) Move({0, y});
  Release();
  const float released_at = view.NormalizedPosition();
  RunFor(4);
  EXPECT_THAT(heard_, ElementsAre("0"));
  EXPECT_LT(released_at, 1);
  // Thirty rows of 200 in a view of 1000 leave 5000 to scroll, so 0.1 means at least 500 more
  // after the finger has gone.
  EXPECT_LT(view.NormalizedPosition(), released_at - 0.1f);
}

TEST_F(UiTest, ListSpringsBackToItsEndsAndTurnsWithTheWheel) {
  ScrollView& view = AddList(10);
  Press({0, 400}), Move({0, 300}), Move({0, -400});
  EXPECT_GT(view.NormalizedPosition(), 1);
  Release();
  RunFor(2);
  EXPECT_EQ(view.NormalizedPosition(), 1);

  Pointer::Instance().QueueWheel(OnScreen({0, 0}), -50);
  Step();
  Tap({0, -400});
  EXPECT_EQ(view.NormalizedPosition(), 0);
  EXPECT_THAT(heard_, ElementsAre("9"));
}

TEST_F(UiTest, NestedLayoutsSettleInOneCallAndFollowTheirChildren) {
  Node& column = canvas_.AddChild().SetSize(340, 0);
  column.Add<Column>(LineOptions{.spacing = 10, .padding = Insets::All(20), .fit = true, .expand_across = true});
  Node& title = column.AddChild().SetSize(0, 50);
  Node& grid = column.AddChild();
  grid.Add<GridLayout>(GridOptions{.align_last_line = true, .fit = true});
  for (int i = 0; i < 7; ++i) grid.AddChild();
  RebuildLayout(column);
  // The height is 20 + 50 + 10 + 300 + 20: seven cells of 100, three to a line in the inner width
  // of 300, take three lines.
  EXPECT_EQ(column.Size(), Vec2(340, 400));
  EXPECT_EQ(grid.children()[3]->WorldPosition(), Vec3(-100, -30, 0));
  EXPECT_EQ(grid.children()[6]->WorldPosition(), Vec3(0, -130, 0));

  title.SetActive(false);
  grid.children()[6]->Destroy();
  Step();
  // The hidden title takes its spacing with it and six cells need two lines: 20 + 200 + 20.
  EXPECT_EQ(column.Size(), Vec2(340, 240));
}

// As a pooled item is given back and, in the same frame, taken again at the origin of the same row.
TEST_F(UiTest, AChildThatComesBackMovedIsPlacedAgain) {
  Node& row = canvas_.AddChild().SetSize(600, 100);
  row.Add<Row>(LineOptions{.align = anchor::kLeft});
  Node& item = row.AddChild().SetSize(100, 100);
  Step();
  const Vec3 placed = item.WorldPosition();
  ASSERT_EQ(placed, Vec3(-250, 0, 0));

  Node& pool = canvas_.AddChild();
  item.SetParent(pool);
  item.SetParent(row);
  item.ResetTransform();
  Step();
  EXPECT_EQ(item.WorldPosition(), placed);
}

TEST_F(UiTest, SafeAreaFollowsTheWindow) {
  Node& safe = canvas_.AddChild().Add<SafeAreaFitter>().node();
  Screen::Instance().SetWindowSize({540, 1200}, {.top = 50, .bottom = 20});
  // The canvas has two units to a window pixel here, so the insets of 50 and 20 take 100 and 40
  // off edges at 1200 and -1200.
  EXPECT_NEAR(safe.WorldRect().max.y, 1100, 0.01);
  EXPECT_NEAR(safe.WorldRect().min.y, -1160, 0.01);
}

}  // namespace
}  // namespace brim
