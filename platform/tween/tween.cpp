/*
 * Builds tweens and edits them through shared handles. A factory fills a TweenState and Launch
 * registers it with the TweenPlayer; the setters then change that state through Edit, which
 * ignores empty handles and ended tweens. Sequence methods place one state inside another at a
 * time, while the functions at the end find running tweens through the player by id or owner.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_player.h"
#include "platform/tween/tween_state.h"

namespace brim {
namespace {

using detail::TweenState;

// A negative length becomes 0. The state is not yet known to the player: Launch adds it, while
// intervals and callbacks go straight into their sequence.
std::shared_ptr<TweenState> MakeState(Ref<const Tracked> owner, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->duration = std::max(0.0f, seconds);
  return state;
}

Tween Launch(std::shared_ptr<TweenState> state) {
  TweenPlayer::Instance().Add(state);
  return Tween(std::move(state));
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
Tween::Tween(const Tween&) = default;
Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(const Tween&) = default;
Tween& Tween::operator=(Tween&&) noexcept = default;
Tween::~Tween() = default;

// Const, because it changes the shared state and not the handle. Returning a copy lets calls be
// chained, and the copy names the same tween.
template <class Change>
Tween Tween::Edit(Change change) const {
  if (IsActive()) change(*state_);
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  return Edit([&](TweenState& state) {
    state.ease = ease;
    state.overshoot = overshoot;
  });
}

Tween Tween::SetEase(Curve curve) const {
  return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](TweenState& state) { state.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Edit([&](TweenState& state) {
    // Any negative count means forever, and 0 is raised to 1: -3 gives kForever, 0 gives a single
    // pass.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loop = loop;
  });
}

Tween Tween::SetId(TweenId id) const {
  return Edit([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::SetRealTime(bool real_time) const {
  return Edit([&](TweenState& state) { state.clock = real_time ? TimeBase::Real : TimeBase::Game; });
}

Tween Tween::OnStart(Action callback) const {
  return Edit([&](TweenState& state) { state.on_start = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
  return Edit([&](TweenState& state) { state.on_update = std::move(callback); });
}

Tween Tween::OnLoop(Action callback) const {
  return Edit([&](TweenState& state) { state.on_loop = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return Edit([&](TweenState& state) { state.on_complete = std::move(callback); });
}

Tween Tween::OnKill(Action callback) const {
  return Edit([&](TweenState& state) { state.on_kill = std::move(callback); });
}

Tween Tween::Append(const Tween& member) const {
  // Moves the append time to the sequence's present end and lets Join do the placing. With a
  // duration of 0.3 the member starts at 0.3, and so does whatever is joined next. Order matters:
  // the end must be read before the new member goes in.
  return Edit([](TweenState& state) { state.last_append_time = state.duration; }).Join(member);
}

Tween Tween::Join(const Tween& member) const {
  return Edit([&](TweenState& state) {
    if (member.state_) state.Insert(state.last_append_time, member.state_);
  });
}

Tween Tween::Insert(float time, const Tween& member) const {
  return Edit([&](TweenState& state) {
    if (member.state_) state.Insert(std::max(0.0f, time), member.state_);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  // An interval is a tween that applies nothing and only takes up time. It shares the sequence's
  // owner.
  return Edit([&](TweenState& state) { Append(Tween(MakeState(state.owner, seconds))); });
}

Tween Tween::AppendCallback(Action callback) const {
  // A callback is a tween of zero length that runs it on completion, so it takes no time in the
  // sequence.
  return Edit([&](TweenState& state) { Append(Tween(MakeState(state.owner, 0)).OnComplete(std::move(callback))); });
}

Tween Tween::InsertCallback(float time, Action callback) const {
  return Edit(
      [&](TweenState& state) { Insert(time, Tween(MakeState(state.owner, 0)).OnComplete(std::move(callback))); });
}

// An empty handle counts as empty too, and so does a tween that is not a sequence and has no
// members.
bool Tween::IsEmpty() const { return !state_ || state_->members.empty(); }

Tween Tween::Play() const {
  return Edit([](TweenState& state) { state.paused = false; });
}

Tween Tween::Pause() const {
  return Edit([](TweenState& state) { state.paused = true; });
}

Tween Tween::Restart() const {
  return Edit([](TweenState& state) { state.Restart(); });
}

void Tween::Kill(bool complete) const {
  // A callback may overwrite this very handle.
  if (const auto state = state_; IsActive()) state->Kill(complete);
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }

// Answers for an ended tween too, as long as the handle still holds its state; an empty handle
// gives 0.
float Tween::Duration() const { return state_ ? static_cast<float>(state_->Length()) : 0; }

Wait Tween::operator co_await() const {
  // The condition holds its own copy of the handle, so the wait outlives the one it was made from.
  // An empty or ended tween satisfies it at once.
  return Wait(Wait::Kind::Condition, [tween = *this] { return !tween.IsActive(); });
}

namespace tween {

void Kill(const TweenId& id, bool complete) {
  // Tweens without an id share the default one, so without this check an empty id would kill all
  // of them.
  if (id != TweenId()) TweenPlayer::Instance().Kill([&](const TweenState& state) { return state.id == id; }, complete);
}

void KillAllOf(const Tracked& target, bool complete) {
  // Compares addresses, so tweens owned by a node's children are not matched.
  TweenPlayer::Instance().Kill([&](const TweenState& state) { return state.owner.get() == &target; }, complete);
}

bool IsRunning(const TweenId& id) {
  // A paused tween does not count as running, though Kill by the same id still reaches it.
  return TweenPlayer::Instance().Count([&](const TweenState& state) { return !state.paused && state.id == id; }) > 0;
}

// Starts with no length and grows as members are put in. An easing other than Linear would bend
// the pace of all its members.
Tween Sequence(const Tracked& owner) { return Launch(MakeState(owner, 0)).SetEase(Ease::Linear); }

Tween DelayedCall(const Tracked& owner, float seconds, Action callback) {
  // The callback can be set after Launch because the player does not step a tween inside this
  // call.
  return Launch(MakeState(owner, seconds)).OnComplete(std::move(callback));
}

Tween Custom(const Tracked& owner, float seconds, std::function<Apply()> begin) {
  auto state = MakeState(owner, seconds);
  state->begin = std::move(begin);
  return Launch(std::move(state));
}

Tween Float(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The getter only hands back `from`, so unlike the node tweens the start value is fixed when the
  // call is made.
  return To(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace tween
}  // namespace brim
