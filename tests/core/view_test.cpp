// Touch input, the cameras and the curtain.
#include "core/camera/camera_manager.h"
#include "core/common/game_utils.h"
#include "core/events/input_events.h"
#include "core/events/level_events.h"
#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/scenes/loading_manager.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/screen.h"
#include "platform/input/pointer.h"
#include "platform/ui/hit_test.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class InputTest : public ServicesTest {
 protected:
  // The pointer is not moved in between: the new position arrives with the release, one frame
  // after the given time has run out.
  void Stroke(Vec2 from, Vec2 to, double seconds) {
    Pointer::Instance().QueuePress(from);
    RunFor(seconds);
    Pointer::Instance().QueueRelease(to);
    Step();
  }

  InputService& input_ = *InputService::Instance();
  EventRecorder<TouchDownEvent> downs_;
  EventRecorder<TouchUpEvent> ups_;
};

TEST_F(InputTest, OnlyAQuickLongStrokeIsASwipe) {
  const EventRecorder<SwipeEvent> swipes;
  // Of the three strokes the first covers 150 in 0.1 seconds and counts. The second is as long but
  // takes 0.3 seconds, and the third is quick but covers just 90.
  Stroke({100, 100}, {250, 100}, 0.1);
  Stroke({100, 100}, {250, 100}, 0.3);
  Stroke({100, 100}, {190, 100}, 0.1);
  // The vector runs from the end back to the start: 100 - 250 = -150.
  EXPECT_THAT(swipes.heard, ElementsAre(FieldsAre(testing::FloatEq(90), Vec2(-150, 0))));
  EXPECT_EQ(ups_.heard.size(), 3u);
}

TEST_F(InputTest, TellsATouchOnTheInterface) {
  root().AddChild().Add<Canvas>().node().AddChild().SetSize(200, 200).Add<Image>().SetRaycastTarget();
  const Vec2 centre = Screen::Instance().size() * 0.5f;
  Stroke(centre, {5, 5}, 0.5);
  // The flag is worked out afresh for each event at its own position: the press lands on the
  // image, the release beside it.
  EXPECT_THAT(downs_.heard, ElementsAre(FieldsAre(true, centre)));
  EXPECT_THAT(ups_.heard, ElementsAre(FieldsAre(false, Vec2(5, 5))));
}

TEST_F(InputTest, LocksNestAndFreezeTheReadings) {
  input_.Enable();
  Stroke({1, 1}, {2, 2}, 0.1);
  input_.Disable();
  input_.Disable();
  // Two locks less one leave the input locked, so the next stroke is not heard and the position
  // stays at (2, 2), where the last accepted stroke ended.
  input_.Enable();
  Stroke({7, 7}, {8, 8}, 0.1);
  EXPECT_FALSE(input_.IsTouchUp());
  EXPECT_EQ(input_.GetTouchPosition(), Vec2(2, 2));
  input_.Enable();
  Stroke({3, 3}, {4, 4}, 0.1);
  // The stroke that began at (7, 7) is missing for good: it is not delivered late once the lock is
  // gone.
  EXPECT_THAT(downs_.heard, ElementsAre(FieldsAre(false, Vec2(1, 1)), FieldsAre(false, Vec2(3, 3))));
}

class CameraTest : public ServicesTest {
 protected:
  CameraTest() {
    LevelService::Instance()->OpenLevel(false);
    cameras_.Init();
    cameras_.UpdateCameraSize();
  }

  // Members are initialised in the order they are declared, so the rig has to come before its two
  // cameras and the manager, which takes all three, last.
  Node& rig_ = root().AddChild();
  Camera& main_ = rig_.AddChild().Add<Camera>();
  Camera& highlight_ = rig_.AddChild().Add<Camera>();
  CameraManager& cameras_ = root().AddChild().Add<CameraManager>(main_, highlight_, rig_);
};

TEST_F(CameraTest, KeepsItsWidthOnATallerScreenAndProjectsOntoTheCanvas) {
  // Size times aspect is half the visible width. A taller window has a smaller aspect, so the size
  // must grow to keep the product.
  const float half_width = main_.size() * main_.aspect();
  Screen::Instance().SetWindowSize({540, 1200});
  EXPECT_FLOAT_EQ(main_.size() * main_.aspect(), half_width);
  EXPECT_EQ(highlight_.size(), main_.size());

  const Node& canvas = root().AddChild().Add<Canvas>().node();
  const Vec3 edge = GameUtils::WorldToCanvasPosition(canvas, main_, {half_width, 0, 3});
  // A point on the right edge of the view lands 540 from the canvas's centre, and its depth of 3
  // passes through unchanged.
  EXPECT_LT(glm::distance(edge, Vec3(540, 0, 3)), 0.01f);
}

TEST_F(CameraTest, ShakesLeaveNoTiltAndAStartStopsTheEndOfLevelMove) {
  const float size = main_.size();
  // The second shake begins three frames after the first. If it took a tilted pose as its rest
  // pose, the camera would not face straight ahead at the end.
  for (int i = 0; i < 2; ++i) cameras_.Shake(5, 0.5f, 10), Step(3);
  cameras_.PlayEndGameAnimation();
  RunFor(1);
  EXPECT_GT(main_.size(), size + 1);
  // The end-of-level move has enlarged the view by more than 1. The event must both stop it and
  // restore the exact size.
  events::Publish(GameStateUpdatedEvent{EGameState::Started});
  RunFor(1);
  EXPECT_EQ(main_.size(), size);
  EXPECT_LT(glm::distance(main_.node().Forward(), kForward), 1e-4f);
}

using CurtainTest = EngineTest;

TEST_F(CurtainTest, BlocksTouchesUntilItHasFadedOutButIsInactiveFromTheStartOfTheFade) {
  Node& node = root().AddChild();
  // The image fills the canvas, so the point (10, 10) tells whether the curtain blocks touches.
  node.Add<Canvas>().node().AddChild().Stretch().Add<Image>().SetRaycastTarget();
  auto& curtain = node.Add<LoadingManager>();
  // Pairs what the curtain reports with what a touch meets. The two differ during the fade, when
  // it is inactive but still blocks.
  const auto state = [&] { return std::pair(curtain.IsActive(), IsOverInterface({10, 10})); };
  EXPECT_EQ(state(), std::pair(false, false));
  curtain.Open();
  Step(5);
  EXPECT_EQ(state(), std::pair(true, true));
  curtain.Close();
  Step();
  EXPECT_EQ(state(), std::pair(false, true));
  RunFor(0.3);
  EXPECT_EQ(state(), std::pair(false, false));
  EXPECT_EQ(node.Get<CanvasGroup>()->alpha(), 0);
}

}  // namespace
}  // namespace brim
