/*
 * Turns moves on the board into queued pointer events and steps frames until the game has taken
 * them. World positions are projected through the main camera at the time of each call, so a point
 * holds only for the present layout. Aim and the two swaps first wait for the holder to be
 * interactable, while TapCell queues its tap at once. The shared Pointer carries a drag from Aim
 * to a later Release, so the finger stays down between the two calls.
 */
#include "tools/driver/level_player.h"

#include <fmt/format.h>

#include "core/camera/camera_manager.h"
#include "core/events/event_service.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "platform/draw/camera.h"
#include "platform/input/pointer.h"
#include "tools/driver/level_report.h"

namespace brim {
namespace {

constexpr double kPatienceSeconds = 60;

HolderController& Holder() { return RunningLevel().GetHolderController(); }
bool IsHolderAtRest() { return Holder().IsInteractable(); }

Vec2 OnScreen(Vec3 world) { return CameraManager::Instance()->GetMainCamera()->WorldToScreen(world); }

}  // namespace

// Takes x from the lane's first cell and the rest from the holder, so the point lies on the
// holder's own track and not on the board.
Vec2 LevelPlayer::LanePoint(int column) {
  const Cells lane = RunningLevel().GetBoardController().GetCellComponentsByXCoordinate(column);
  if (lane.empty()) throw std::runtime_error(fmt::format("the board has no column {}", column));
  Vec3 point = Holder().node().WorldPosition();
  point.x = lane.front()->node().WorldPosition().x;
  return OnScreen(point);
}

Vec2 LevelPlayer::HolderPoint() { return OnScreen(Holder().node().WorldPosition()); }

Vec2 LevelPlayer::NextStackPoint() { return OnScreen(Holder().GetNextStackParent().WorldPosition()); }

Vec2 LevelPlayer::CellPoint(Vec2Int coordinate) {
  const CellComponent* cell = RunningLevel().GetBoardController().GetCellComponent(coordinate);
  if (!cell) throw std::runtime_error(fmt::format("the board has no cell {},{}", coordinate.x, coordinate.y));
  return OnScreen(cell->node().WorldPosition());
}

// Finds the lane before pressing, so a column that does not exist throws without a new press. When
// the pointer is already held the press is skipped, so Aim(1) followed by Aim(3) drags the same
// stack on.
void LevelPlayer::Aim(int column) const {
  StepUntil(IsHolderAtRest, "the holder");
  const Vec2 lane = LanePoint(column);
  if (!Pointer::Instance().held()) {
    Pointer::Instance().QueuePress(HolderPoint());
    DeliverInput();
  }
  Pointer::Instance().QueueMove(lane);
  DeliverInput();
}

void LevelPlayer::Release() const {
  // Lets go at the pointer's present position, so the release itself adds no movement to the drag.
  Pointer::Instance().QueueRelease(Pointer::Instance().position());
  DeliverInput();
}

bool LevelPlayer::Throw(int column) const {
  Aim(column);
  bool thrown = false;
  // Subscribes after aiming, so only a throw that starts while the release is being delivered
  // counts. The handler writes to a local variable and must not outlive this call.
  const Subscription watch = events::Subscribe<StackThrowStartedEvent>([&](const auto&) { thrown = true; });
  Release();
  return thrown;
}

void LevelPlayer::Swap() const {
  StepUntil(IsHolderAtRest, "the holder");
  Tap(NextStackPoint());
}

void LevelPlayer::SwapWithThirdStack() const {
  StepUntil(IsHolderAtRest, "the holder");
  Tap(OnScreen(Holder().GetRVThirdStack().StackParent().WorldPosition()));
}

void LevelPlayer::TapCell(Vec2Int coordinate) const { Tap(CellPoint(coordinate)); }

bool LevelPlayer::IsSettled() {
  // A level that is no longer playing counts as settled whatever its board and holder are doing.
  // RunningLevel throws when no level is open.
  const GameManager& game = RunningLevel();
  return !game.IsPlaying() || (game.GetBoardController().IsIdle() && IsHolderAtRest());
}

void LevelPlayer::Settle() const { StepUntil(IsSettled, "the level"); }

void LevelPlayer::StepUntil(bool (*is_done)(), const char* what) const {
  // Real time, because the game clock stands still under an advert.
  const double limit = Clock::Instance().now(TimeBase::Real) + kPatienceSeconds;
  // The condition is tested first, so a wait that is already over steps no frame.
  while (!is_done()) {
    if (Clock::Instance().now(TimeBase::Real) > limit)
      throw std::runtime_error(fmt::format("{} does not come to rest", what));
    step_frame_();
  }
}

void LevelPlayer::Tap(Vec2 screen_point) const {
  // Press and release are both queued before any frame is stepped.
  Pointer::Instance().QueuePress(screen_point);
  Pointer::Instance().QueueRelease(screen_point);
  DeliverInput();
}

void LevelPlayer::DeliverInput() const {
  while (Pointer::Instance().HasQueuedInput()) step_frame_();
}

}  // namespace brim
