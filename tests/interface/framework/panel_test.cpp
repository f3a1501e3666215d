/*
 * Checks the order in which a panel calls its hooks when it opens and closes, with and without
 * animation, and when one request overtakes another. A traced panel writes each hook into a string
 * that the tests compare whole. The last test covers a button that is hidden while held down.
 */
#include "interface/framework/ui_button.h"
#include "interface/framework/ui_panel.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

class TracedPanel : public UIPanel {
 public:
  // The panel starts closed, so the first Open() is a real change.
  TracedPanel() : UIPanel(/*starts_open=*/false) {}
  std::string trace;

 private:
  void OnVisualStateUpdatedStarted(bool state) override { trace += state ? "start+ " : "start- "; }
  void OnVisualStateUpdatedCompleted(bool state) override { trace += state ? "end+ " : "end- "; }
  void OnOpening() override { trace += "opening "; }
  void OnOpened() override { trace += "opened "; }
  void OnClosed() override { trace += "closed "; }
};

using PanelTest = TouchTest;

TEST_F(PanelTest, TheLatestRequestWinsAndOnlyItsHooksComplete) {
  TracedPanel& panel = canvas_.AddChild().Add<TracedPanel>();
  panel.Init();
  EXPECT_FALSE(panel.GetState());
  panel.Open(true);
  RunFor(0.1);
  // GetState() follows the request at once, while GetDelayedState() waits for the animation to
  // end.
  EXPECT_TRUE(panel.GetState() && !panel.GetDelayedState());
  panel.Close(true);
  RunFor(1);
  // The opening was overtaken after 0.1 seconds, so neither "opened" nor "end+" appears, even a
  // second later.
  EXPECT_EQ(panel.trace, "opening start+ start- closed end- ");
  EXPECT_EQ(panel.canvas_group().alpha(), 0);
}

TEST_F(PanelTest, OpensAtOnceWithoutTheOpenedHookAndLetsTouchesThroughAsItFades) {
  TracedPanel& panel = canvas_.AddChild().Stretch().Add<TracedPanel>();
  panel.node().Add<HitArea>();
  panel.Open(false);
  // Without animation "opening" comes after the start and end hooks, while the animated case above
  // has it first.
  EXPECT_EQ(panel.trace, "start+ end+ opening ");
  EXPECT_TRUE(IsOverInterface(OnScreen({0, 0})));
  panel.Close(true);
  // One frame is enough: touches pass through long before the panel has faded.
  Step();
  EXPECT_FALSE(IsOverInterface(OnScreen({0, 0})));
}

TEST_F(PanelTest, ButtonHiddenUnderTheFingerComesBackAtFullSize) {
  Node& button = canvas_.AddChild().SetSize(200, 200);
  button.Add<UIButton>(UIButtonOptions{.scale_animation_power = 0.5f});
  Press({0, 0});
  RunFor(0.2);
  EXPECT_EQ(button.scale().x, 0.5f);
  button.SetActive(false);
  Release();
  // The button is not activated again, so its scale must be restored while it is still hidden.
  RunFor(0.2);
  EXPECT_EQ(button.scale().x, 1);
}

}  // namespace
}  // namespace brim
