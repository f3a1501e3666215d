// Plays the running level with real touches. A column is a cell's x, as in the level's file. Whatever cannot be done at
// all (no level, no such cell) throws; what the game refuses is simply refused.
#pragma once

#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace brim {

class LevelPlayer {
 public:
  // `step_frame` advances the game by one frame.
  explicit LevelPlayer(Action step_frame) : step_frame_(std::move(step_frame)) {}

  // Waits until the holder is at rest, takes the stack and drags it in front of the lane. The finger stays down.
  void Aim(int column) const;
  void Release() const;
  // Aim and Release. Answers whether the stack was thrown; it is then still in flight.
  bool Throw(int column) const;
  // A tap on the next stack, and on the third slot's.
  void Swap() const;
  void SwapWithThirdStack() const;
  void TapCell(Vec2Int coordinate) const;

  // Nothing more happens until the player acts: the board and the holder are at rest, or the level has ended.
  static bool IsSettled();
  // Steps until then. Throws when a minute of game time is not enough.
  void Settle() const;

  // Screen points: on the track in front of a lane, and the middle of a cell.
  static Vec2 LanePoint(int column);
  // The holder's stack, where a throw begins, and the next stack, which a tap swaps with it.
  static Vec2 HolderPoint();
  static Vec2 NextStackPoint();
  static Vec2 CellPoint(Vec2Int coordinate);

 private:
  void StepUntil(bool (*is_done)(), const char* what) const;
  void Tap(Vec2 screen_point) const;
  void DeliverInput() const;

  Action step_frame_;
};

}  // namespace brim
