// Named animations, built in code, of which one plays at a time.
//
//   Animator& animator = node.Add<Animator>();
//   animator.AddState("Hit", 0.9f)
//       .Euler(head, {{0, {0, 0, 0}}, {0.3f, {-60, 0, 0}}, {0.45f, {30, 0, 0}, Ease::InQuad}})
//       .Event(0.45f, [this] { PlayHitEffect(); })
//       .Then("Root");
//   animator.Play("Hit");
//
// Tracks hold their nodes plainly and survive trips through a pool, so they may only move the owner's own parts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace brim {

template <class T>
struct Keyframe {
  float time;
  T value;
  // Shapes the way from the key before to this one.
  Ease ease = Ease::InOutSine;
};
// In ascending time. The value is level before the first key and after the last.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

class Animation {
 public:
  // Without a length it is a still pose.
  Animation(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

  // These are relative to the node's parent.
  Animation& Position(Node& node, Keyframes<Vec3> keys);
  Animation& Euler(Node& node, Keyframes<Vec3> keys);
  // A turn in the interface's plane.
  Animation& Angle(Node& node, Keyframes<float> keys);
  Animation& Scale(Node& node, Keyframes<float> keys);
  Animation& Stretch(Node& node, Keyframes<Vec3> keys);
  Animation& Value(Keyframes<float> keys, std::function<void(float)> set);
  // The general form: `pose` is given the seconds since the pass began.
  Animation& Drive(std::function<void(float seconds)> pose);

  // Runs once in every pass, in time order, even when a frame jumps over it; never inside Play.
  Animation& Event(float time, Action action);
  Animation& Looping();
  // The state that plays when this one has ended. Without one, the last pose stays.
  Animation& Then(std::string next);

 private:
  friend class Animator;
  struct TimedEvent {
    float time;
    Action action;
  };

  std::string name_;
  float seconds_;
  bool looping_ = false;
  std::string next_;
  std::vector<std::function<void(float)>> tracks_;
  std::vector<TimedEvent> events_;
};

// Stands still while it is inactive or disabled, and carries on afterwards.
class Animator final : public Component {
 public:
  explicit Animator(TimeBase base = TimeBase::Game) : base_(base) {}

  Animation& AddState(std::string name, float seconds = 0);
  // The state that begins anew whenever the animator is enabled, and now if it is.
  void SetDefaultState(std::string name);

  // Begins the state anew and takes its first pose at once. An unknown name is logged.
  void Play(std::string_view name);
  // As Play, unless that is the current state already.
  void SwitchTo(std::string_view name);
  // Keeps the pose, and does not raise `stopped`.
  void Stop();

  bool IsPlaying() const { return playing_; }
  // The state played last; empty before the first.
  std::string_view state() const { return current_ ? std::string_view(current_->name_) : std::string_view(); }
  // Seconds into the current pass.
  float time() const { return time_; }
  float speed() const { return speed_; }
  // 0 holds the animation where it is.
  void SetSpeed(float speed) { speed_ = speed; }

  // A state that does not loop has reached its end; carries its name.
  Signal<std::string_view> stopped;

 private:
  void OnEnable() override;
  void OnAnimate() override;
  void Pose() const;
  // False when an event has interrupted the pass.
  bool AdvanceTo(float time);
  void Finish();

  TimeBase base_;
  std::vector<std::unique_ptr<Animation>> states_;
  std::string default_state_;
  const Animation* current_ = nullptr;
  bool playing_ = false;
  float time_ = 0;
  float speed_ = 1;
  std::size_t next_event_ = 0;
  // Counts Play and Stop, so that a pass notices when one of its own events has called them.
  unsigned interruptions_ = 0;
};

}  // namespace brim
