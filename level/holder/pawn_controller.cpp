/*
 * Translates touches into calls on HolderController and keeps the move counter. A touch down is
 * matched to a touch box by its tag: a swap happens at once, while a drag sets
 * is_movement_enabled_, is followed in OnUpdate and ends in OnTouchUp or CancelDrag. The counter
 * doesn't drop on release but when StackThrowStartedEvent arrives, so a drag that ends without a
 * throw costs no move.
 */
#include "level/holder/pawn_controller.h"

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/lives_events.h"
#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "platform/draw/camera.h"
#include "platform/physics/box_collider.h"

namespace brim {
namespace {

HolderController& Holder() { return GameManager::Instance()->GetHolderController(); }
bool IsBoardLocked() { return GameManager::Instance()->GetBoardController().IsLocked(); }

Ray TouchRay() {
  return CameraManager::Instance()->GetMainCamera()->ScreenPointToRay(InputService::Instance()->GetTouchPosition());
}

// With no tutorial step dragging is free. A step whose goal is a swap blocks the drag but leaves
// both kinds of swap working.
bool TutorialAllowsDrag() {
  const TutorialStep* step = GameManager::Instance()->GetCurrentTutorialStep();
  return !step || step->goal != ETutorialGoal::Swap;
}

}  // namespace

void PawnController::Init() {
  Keep(events::Subscribe(this, &PawnController::OnTouchUp));
  Keep(events::Subscribe(this, &PawnController::OnTouchDown));
  Keep(events::Subscribe(this, &PawnController::OnGameStateUpdated));
  Keep(events::Subscribe<StackThrowStartedEvent>([this](const auto&) { DecreaseLeftMoveCounter(); }));
  Keep(events::Subscribe<LivesKeepPlayingGrantMoreMovesEvent>([this](const auto& event) {
    // Added in 64 bits and then saturated, so a huge grant on top of a large counter ends at the
    // int limit instead of wrapping to a negative number.
    SetLeftMoveCounter(SaturateToInt(std::int64_t{left_move_counter_} + event.moves_to_grant));
  }));
}

// Checked when a touch begins. It gates swaps as well as drags, but doesn't end a drag that is
// already under way.
bool PawnController::IsInteractable() const {
  return !IsOutOfMoves() && GameManager::Instance()->IsPlaying() && !Holder().IsLocked();
}

void PawnController::OnTouchDown(const TouchDownEvent& event) {
  if (event.is_touch_on_gui || !IsInteractable()) return;
  const Ray ray = TouchRay();
  // The mask keeps everything outside the holder's layer from catching the touch.
  const auto hit = Raycast(ray.origin, ray.direction, MaskOf(CommonTypes::LAYER_HOLDER));
  if (!hit) return;

  const std::string& tag = hit->node->tag();
  if (tag == CommonTypes::TAG_HOLDER_SWAP) {
    Holder().Swap();
  } else if (tag == CommonTypes::TAG_HOLDER_RV_STACK) {
    Holder().SwapWithRVStack();
  } else if (tag == CommonTypes::TAG_HOLDER_MOVE && TutorialAllowsDrag()) {
    is_movement_enabled_ = true;
  }
}

void PawnController::OnUpdate() {
  if (!is_movement_enabled_) return;
  // Checked before the touch is read, so a locked board ends the drag even when the finger rests.
  if (IsBoardLocked()) return CancelDrag();
  if (InputService::Instance()->IsTouching()) Holder().MoveCurrentStack(TouchRay().origin.x);
}

void PawnController::OnTouchUp(const TouchUpEvent& event) {
  if (!is_movement_enabled_) return;
  // A job may have taken the board since the drag's last frame.
  if (!event.is_touch_on_gui && IsBoardLocked()) return CancelDrag();
  // Cleared first, so the drag is over before the holder acts. A release over the interface brings
  // the stack back instead of throwing it.
  is_movement_enabled_ = false;
  if (event.is_touch_on_gui) return Holder().ResetCurrentStackPosition(true);
  Holder().ThrowStack();
}

void PawnController::CancelDrag() {
  is_movement_enabled_ = false;
  Holder().ResetCurrentStackPosition(false);
}

// A level's start resets the drag flag without calling the holder and takes over the move limit;
// an endless level leaves the counter untouched and publishes nothing. Revive lets a drag go on,
// and other states cancel it.
void PawnController::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state == EGameState::Started) {
    const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
    is_movement_enabled_ = false;
    is_level_endless_move_count_ = level.IsEndlessMoveCount();
    if (!is_level_endless_move_count_) SetLeftMoveCounter(level.moves);
  } else if (event.game_state != EGameState::Revive && is_movement_enabled_) {
    CancelDrag();
  }
}

void PawnController::DecreaseLeftMoveCounter() {
  if (!is_level_endless_move_count_) SetLeftMoveCounter(std::max(0, left_move_counter_ - 1));
}

void PawnController::DebugChangeMovesLeft(int delta) { SetLeftMoveCounter(std::max(0, left_move_counter_ + delta)); }

// Each change of the counter passes through here, so listeners hear of it, even when a decrease at
// zero leaves the value at zero.
void PawnController::SetLeftMoveCounter(int moves) {
  left_move_counter_ = moves;
  events::Publish(MoveCounterUpdatedEvent{moves});
}

}  // namespace brim
