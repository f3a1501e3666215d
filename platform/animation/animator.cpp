/*
 * Runs keyframed tracks and timed events for one current state at a time. Each frame adds scaled
 * time, poses every track and then fires the events that have come due. Play and Stop raise a
 * shared counter, by which a pass that is firing events learns that an action has changed the
 * state under it and gives up.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace brim {
namespace {

template <class T>
T Sample(const Keyframes<T>& keys, float time) {
  // Finds the first key strictly later than `time`, so the span to interpolate is never zero. With
  // keys at 0, 0.3 and 0.45, a time of 0.3 picks the last pair at ratio 0. Of two keys at one
  // time, the later in the list wins from that moment on.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

template <class T, class Set>
std::function<void(float)> Track(Keyframes<T> keys, Set set) {
  return [keys = std::move(keys), set = std::move(set)](float time) {
    if (!keys.empty()) set(Sample(keys, time));
  };
}

}  // namespace

Animation& Animation::Position(Node& node, Keyframes<Vec3> keys) {
  return Drive(Track(std::move(keys), [&node](Vec3 position) { node.SetPosition(position); }));
}

Animation& Animation::Euler(Node& node, Keyframes<Vec3> keys) {
  return Drive(Track(std::move(keys), [&node](Vec3 degrees) { node.SetEuler(degrees); }));
}

Animation& Animation::Angle(Node& node, Keyframes<float> keys) {
  return Value(std::move(keys), [&node](float degrees) { node.SetAngle(degrees); });
}

Animation& Animation::Scale(Node& node, Keyframes<float> keys) {
  return Value(std::move(keys), [&node](float scale) { node.SetScale(scale); });
}

Animation& Animation::Stretch(Node& node, Keyframes<Vec3> keys) {
  return Drive(Track(std::move(keys), [&node](Vec3 scale) { node.SetScale(scale); }));
}

Animation& Animation::Value(Keyframes<float> keys, std::function<void(float)> set) {
  return Drive(Track(std::move(keys), std::move(set)));
}

Animation& Animation::Drive(std::function<void(float)> pose) {
  tracks_.push_back(std::move(pose));
  return *this;
}

Animation& Animation::Event(float time, Action action) {
  // A pass never advances beyond its length, so a later event would not be reached; it moves to
  // the end instead.
  time = std::min(time, seconds_);
  // Inserting after equal times keeps events of the same moment in the order they were added.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(action)});
  return *this;
}

Animation& Animation::Looping() {
  // A loop of no length would never use up the frame's time in OnAnimate and would spin forever.
  looping_ = seconds_ > 0;
  return *this;
}

Animation& Animation::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animation& Animator::AddState(std::string name, float seconds) {
  // Each state has its own allocation, so the returned reference and `current_` stay valid as the
  // list grows.
  return *states_.emplace_back(std::make_unique<Animation>(std::move(name), seconds));
}

void Animator::SetDefaultState(std::string name) {
  default_state_ = std::move(name);
  if (IsActiveAndEnabled()) Play(default_state_);
}

void Animator::Play(std::string_view name) {
  const auto found = std::ranges::find_if(states_, [name](const auto& state) { return state->name_ == name; });
  if (found == states_.end()) {
    LogError("The animator of {} has no state \"{}\"", node().Path(), name);
    return;
  }
  ++interruptions_;
  current_ = found->get();
  playing_ = true;
  time_ = 0;
  next_event_ = 0;
  // Only the pose is taken here; an event at time 0 waits for the next OnAnimate.
  Pose();
}

void Animator::SwitchTo(std::string_view name) {
  if (state() != name) Play(name);
}

void Animator::Stop() {
  ++interruptions_;
  playing_ = false;
}

void Animator::OnEnable() {
  if (!default_state_.empty()) Play(default_state_);
}

void Animator::OnAnimate() {
  if (!playing_ || speed_ <= 0) return;
  float time = time_ + Clock::Instance().delta(base_) * speed_;
  // A long frame is split at each end of the pass. With a length of 1, time 0.9 and a step of 0.3,
  // the pass first runs to 1 and fires its remaining events, then a loop starts over and runs to
  // 0.2. A state that does not loop drops the rest.
  while (time >= current_->seconds_) {
    if (!AdvanceTo(current_->seconds_)) return;
    if (!current_->looping_) return Finish();
    time -= current_->seconds_;
    next_event_ = 0;
  }
  AdvanceTo(time);
}

void Animator::Pose() const {
  for (const auto& track : current_->tracks_) track(time_);
}

bool Animator::AdvanceTo(float time) {
  time_ = time;
  Pose();
  const unsigned interruptions = interruptions_;
  const auto& events = current_->events_;
  while (next_event_ < events.size() && events[next_event_].time <= time) {
    // The index moves on before the action runs, so that a Play inside the action can reset it to
    // 0 and have that stand.
    events[next_event_++].action();
    if (interruptions != interruptions_ || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Finish() {
  const Animation& ended = *current_;
  // Cleared before Play, which sets it again for the following state. Listeners of `stopped` are
  // called last and so already find that state current.
  playing_ = false;
  if (!ended.next_.empty()) Play(ended.next_);
  stopped(ended.name_);
}

}  // namespace brim
