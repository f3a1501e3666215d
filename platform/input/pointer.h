// The player's finger or mouse. The window (or the driver) queues what happens; the frame's input phase delivers it,
// and the readings then hold for the whole frame. Positions are screen pixels from the bottom left, y up.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace brim {

class Pointer {
 public:
  static Pointer& Instance();

  // The pointer follows the first finger down (the mouse is finger 0) until it is lifted.
  void QueuePress(Vec2 position, int finger = 0);
  void QueueMove(Vec2 position, int finger = 0);
  void QueueRelease(Vec2 position, int finger = 0);
  // Positive notches turn the wheel away from the player.
  void QueueWheel(Vec2 position, float notches);
  // While on, a further finger takes the pointer over from the one before; while off, it is ignored.
  void SetMultiTouch(bool enabled) { multi_touch_ = enabled; }
  bool multi_touch() const { return multi_touch_; }

  // The engine's input phase. A frame takes at most one press or release and leaves what follows for the next, so that
  // the quickest tap is still seen as down, and then as up, by those who poll.
  void Deliver();
  bool HasQueuedInput() const { return !queue_.empty(); }

  // In this frame.
  bool went_down() const { return went_down_; }
  bool went_up() const { return went_up_; }
  bool held() const { return held_; }
  Vec2 position() const { return position_; }
  // Since the last frame. The jump to where a new touch lands is not movement.
  Vec2 delta() const { return delta_; }
  float wheel() const { return wheel_; }
  // The real time of the latest frame in which the screen was pressed, held or scrolled; 0 until then.
  double touched_at() const { return touched_at_; }

  // Raised with the position once the readings are up to date, before the interface hears of it.
  Signal<Vec2> pressed;
  Signal<Vec2> released;

 private:
  enum class Kind { Press, Move, Release, Wheel };
  struct Input {
    Kind kind;
    Vec2 position;
    float notches = 0;
  };

  std::vector<Input> queue_;
  // Who is down as of the end of the queue.
  std::optional<int> finger_;
  bool multi_touch_ = true;
  bool went_down_ = false;
  bool went_up_ = false;
  bool held_ = false;
  Vec2 position_{-1};
  Vec2 delta_{0};
  float wheel_ = 0;
  double touched_at_ = 0;
};

}  // namespace brim
