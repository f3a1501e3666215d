#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace brim::detail {
namespace {

// Durations are floats and frames add up in doubles: without slack a tween could need one frame more than its length.
constexpr double kTimeSlack = 1e-5;
// An endless real-time tween does not replay the hours that the game was away. Even, to keep a yoyo's direction.
constexpr long long kMostPassesPerStep = 64;

}  // namespace

void TweenState::Insert(double time, std::shared_ptr<TweenState> member) {
  member->nested = true;
  if (member->loops == kForever) member->loops = 1;
  const double start = time + member->delay;
  const double end = start + member->Length();
  duration = std::max(duration, end);
  members.insert(std::ranges::upper_bound(members, start, {}, &Member::start), {start, end, std::move(member)});
}

void TweenState::Advance(double seconds) {
  elapsed_ += seconds;
  if (elapsed_ + kTimeSlack < delay) return;
  Seek(std::max(0.0, elapsed_ - delay));
  if (completed_) Kill(false);
}

void TweenState::Restart() {
  if (!IsActive()) return;
  elapsed_ = 0;
  paused = false;
  Rewind(0);
}

void TweenState::Kill(bool complete) {
  if (complete && loops != kForever) Seek(Length());
  if (killed_) return;
  MarkKilled();
  if (!nested) Call(on_kill);
}

void TweenState::Release() {
  killed_ = true;
  begin = nullptr;
  apply_ = nullptr;
  on_start = on_update = on_loop = on_complete = on_kill = nullptr;
  curve = {};
  for (const Member& member : members) member.tween->Release();
  // Its buffer too: a handle kept in a long-lived or pooled object would otherwise hold it for good.
  members = {};
}

TweenState::Place TweenState::Locate(double time) const {
  if (loops != kForever && time + kTimeSlack >= Length()) return {loops - 1, duration};
  if (duration <= 0) return {0, 0};
  const double pass = std::floor(time / duration);
  return {static_cast<long long>(pass), time - pass * duration};
}

float TweenState::Progress(Place place) const {
  float t = duration > 0 ? static_cast<float>(place.time / duration) : 1;
  if (loop == Loop::Yoyo && place.pass % 2 == 1) t = 1 - t;
  return curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t);
}

// Any callback may kill this tween, complete it or destroy its owner, hence the test after each.
void TweenState::Seek(double time) {
  if (!IsActive()) return;
  if (!std::exchange(started_, true)) {
    if (begin) LogFailures("A tween", [this] { apply_ = begin(); });
    Call(on_start);
  }
  const Place place = Locate(time);
  if (loops == kForever && place.pass - pass_ > kMostPassesPerStep) pass_ += (place.pass - pass_ - 1) / 2 * 2;
  while (IsActive() && pass_ < place.pass) {
    Show({pass_++, duration});
    if (IsActive()) Call(on_loop);
    if (IsActive() && loop == Loop::Restart) RewindMembers(0);
  }
  if (IsActive()) Show(place);
  if (IsActive()) Call(on_update);
  if (!IsActive() || loops == kForever || time + kTimeSlack < Length()) return;
  completed_ = true;
  Call(on_loop);
  Call(on_complete);
}

void TweenState::Show(Place place) {
  const float progress = Progress(place);
  if (apply_) LogFailures("A tween", [&] { apply_(progress); });
  const double member_time = duration * Clamp01(progress);
  if (member_time < member_time_) {
    RewindMembers(member_time);
  } else {
    PlayMembers(member_time);
  }
}

// Stops at every start and end on the way, so that a long frame fires callbacks in the order short ones would.
void TweenState::PlayMembers(double to) {
  do {
    double next = to;
    for (const Member& member : members) {
      if (member.start > member_time_) next = std::min(next, member.start);
      if (member.end > member_time_) next = std::min(next, member.end);
    }
    member_time_ = next;
    for (std::size_t i = 0; i < members.size() && members[i].start <= next + kTimeSlack && IsActive(); ++i) {
      members[i].tween->Seek(std::max(0.0, next - members[i].start));
    }
  } while (member_time_ < to && IsActive());
}

// Backwards and in silence: the earliest member that moves a value has the last word on it.
void TweenState::RewindMembers(double to) {
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    const bool crossed = member->start <= member_time_ + kTimeSlack && member->end >= to;
    if (crossed) member->tween->Rewind(std::max(0.0, to - member->start));
  }
  member_time_ = to;
}

void TweenState::Rewind(double time) {
  if (!started_ || killed_ || !owner) return;
  const Place place = time > 0 ? Locate(time) : Place{0, 0};
  const float progress = time > 0 ? Progress(place) : 0;
  completed_ = false;
  pass_ = place.pass;
  if (apply_) LogFailures("A tween", [&] { apply_(progress); });
  RewindMembers(duration * Clamp01(progress));
}

void TweenState::Call(const Action& callback) const {
  if (callback && owner) LogFailures("A tween's callback", callback);
}

void TweenState::MarkKilled() {
  killed_ = true;
  for (const Member& member : members) member.tween->MarkKilled();
}

}  // namespace brim::detail
