// Turns touches into the holder's swaps, drags and throws, and counts the moves left.
#pragma once

#include "core/events/input_events.h"
#include "core/events/level_events.h"
#include "platform/scene/node.h"

namespace brim {

class APawnController : public Component {
 public:
  virtual void Init() = 0;
};

class PawnController : public APawnController {
 public:
  void Init() override;

  // The level is being played, a move is left and no throw is in flight.
  bool IsInteractable() const;

  // Means nothing on a level without a move limit.
  int GetLeftMoveCounter() const { return left_move_counter_; }
  bool IsOutOfMoves() const { return !is_level_endless_move_count_ && left_move_counter_ <= 0; }
  void DecreaseLeftMoveCounter();
  void DebugChangeMovesLeft(int delta);

 private:
  void OnUpdate() override;
  void OnTouchDown(const TouchDownEvent& event);
  void OnTouchUp(const TouchUpEvent& event);
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void CancelDrag();
  void SetLeftMoveCounter(int moves);

  int left_move_counter_ = 0;
  // A drag is under way.
  bool is_movement_enabled_ = false;
  bool is_level_endless_move_count_ = false;
};

}  // namespace brim
