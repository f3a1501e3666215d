// Tweens change a value over time. A tween plays from the engine's next tween step on, unless it is put into a sequence
// first; nothing, not even a start callback, happens inside the call that makes it.
//
//   Tween hop = tween::Sequence(*this).SetId({*this, "hop"});
//   hop.Append(tween::JumpLocal(coin, top, 2.5f, 0.275f)).Join(tween::Scale(coin, 1, 0.1f));
//   co_await hop;
//
// Every tween has a target or an owner, and is dropped, callbacks and all, once that is destroyed or pooled: its
// callbacks may capture it freely, and anything else by Ref. A sequence carries on past a dropped member.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/base/signal.h"
#include "platform/routines/routine.h"
#include "platform/tween/ease.h"

namespace brim {

class Node;
namespace detail {
class TweenState;
}

// Names tweens so that they can be found again. Numbers, texts and objects never equal one another; an object can have
// several ids by adding a number or a text.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int number) : has_number_(true), number_(number) {}
  TweenId(const char* text) : text_(text) {}
  TweenId(const Tracked& object) : instance_(object.instance_id()) {}
  TweenId(const Tracked& object, int number) : instance_(object.instance_id()), has_number_(true), number_(number) {}
  TweenId(const Tracked& object, std::string_view text) : instance_(object.instance_id()), text_(text) {}

  bool operator==(const TweenId&) const = default;

 private:
  std::uint64_t instance_ = 0;
  bool has_number_ = false;
  int number_ = 0;
  std::string text_;
};

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle: copies name the same tween, dropping one does not stop it, and every call is harmless on a tween that has
// ended or on an empty handle. Settings must be made before the tween is put into a sequence or first steps.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state);
  Tween(const Tween&);
  Tween(Tween&&) noexcept;
  Tween& operator=(const Tween&);
  Tween& operator=(Tween&&) noexcept;
  ~Tween();

  // The default is OutQuad; for sequences and the effects that shape their own motion, Linear.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(Curve curve) const;
  // The start value is read when the delay ends. It is waited once, however many loops follow.
  Tween SetDelay(float seconds) const;
  // `count` passes in all, or kForever (which counts as one pass inside a sequence).
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  // Ids and clocks count on outermost tweens only.
  Tween SetId(TweenId id) const;
  Tween SetRealTime(bool real_time = true) const;

  // Each replaces the callback set before. OnStart runs when the delay has ended.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnLoop(Action callback) const;
  Tween OnComplete(Action callback) const;
  // When an outermost tween ends, completed or killed.
  Tween OnKill(Action callback) const;

  // Sequences only. A member's own delay is added to the time it is put at.
  Tween Append(const Tween& member) const;
  // Starts together with the member appended last (at 0 when there is none).
  Tween Join(const Tween& member) const;
  Tween Insert(float time, const Tween& member) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;
  Tween InsertCallback(float time, Action callback) const;
  bool IsEmpty() const;

  Tween Play() const;
  Tween Pause() const;
  // Back to the start values and playing, for a tween that has not ended.
  Tween Restart() const;
  // With `complete`, first jumps to the end, firing every callback on the way; an endless tween stays where it is.
  void Kill(bool complete = false) const;

  // Neither completed nor killed nor dropped.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // All loops, without the delay.
  float Duration() const;

  // Ends when the tween is no longer active.
  Wait operator co_await() const;

 private:
  template <class Change>
  Tween Edit(Change change) const;

  std::shared_ptr<detail::TweenState> state_;
};

enum class Turn {
  // Each Euler angle goes the short way round.
  Shortest,
  // From the current angles in [0, 360) to exactly the given ones, through as many full turns as lie between.
  Beyond360,
  // The given angles are added to the current rotation, about the node's own axes.
  By,
};

namespace tween {

void Kill(const TweenId& id, bool complete = false);
// Every outermost tween whose target or owner is `target`.
void KillAllOf(const Tracked& target, bool complete = false);
bool IsRunning(const TweenId& id);

Tween Sequence(const Tracked& owner);
Tween DelayedCall(const Tracked& owner, float seconds, Action callback);

// The general form. `begin` runs once, when the tween starts, and returns what applies the eased progress.
using Apply = std::function<void(float progress)>;
Tween Custom(const Tracked& owner, float seconds, std::function<Apply()> begin);
Tween Float(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);

// From whatever `get` answers at the start.
template <class Value, class Get, class Set>
Tween To(const Tracked& owner, Get get, Set set, Value to, float seconds) {
  return Custom(owner, seconds, [=]() -> Apply {
    return [set, to, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}
// For anything with alpha() and SetAlpha().
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  return To(
      target, [&target] { return target.alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha, seconds);
}
// For anything with color() and SetColor().
template <class T>
Tween Tint(T& target, Color color, float seconds) {
  return To(
      target, [&target] { return target.color(); }, [&target](Color c) { target.SetColor(c); }, color, seconds);
}

// Without "Local" these work in the world. The one-axis moves leave the other axes to other tweens.
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveZ(Node& node, float to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveLocalZ(Node& node, float to, float seconds);
// Travels evenly while arcing `power` above the straight line, `jumps` times.
Tween Jump(Node& node, Vec3 to, float power, float seconds, int jumps = 1);
Tween JumpLocal(Node& node, Vec3 to, float power, float seconds, int jumps = 1);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Rotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
// Along the shortest arc.
Tween Rotate(Node& node, Quat to, float seconds);
Tween RotateLocal(Node& node, Quat to, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);

// Springs out by `punch` and swings back to where it began. `vibrato` is swings per second; `elasticity` (0 to 1) is
// how far it swings to the other side.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
// Jitters by up to `strength` on each axis, dying down to where it began. Draws no random numbers.
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10);

}  // namespace tween
}  // namespace brim
