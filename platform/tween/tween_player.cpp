/*
 * Keeps the list of running tweens. Step advances the active, unpaused outermost ones by their own
 * clock's delta, then drops those that finished, were killed or lost their owner. Kill only marks
 * tweens and leaves the list as it is, so a callback may call it in the middle of a Step.
 */
#include "platform/tween/tween_player.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/tween/tween_state.h"

namespace brim {
namespace {

bool IsOutermostAndActive(const detail::TweenState& tween) { return !tween.nested && tween.IsActive(); }

}  // namespace

TweenPlayer& TweenPlayer::Instance() { return Engine::Instance().tweens(); }

TweenPlayer::~TweenPlayer() {
  for (const auto& tween : tweens_) tween->Release();
}

void TweenPlayer::Add(std::shared_ptr<detail::TweenState> tween) { tweens_.push_back(std::move(tween)); }

// Callbacks add to the list; what they add waits for the next step.
void TweenPlayer::Step(const Clock& clock) {
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // A reference to the state, not to the list's slot: an Add during Advance may reallocate the
    // vector.
    detail::TweenState& tween = *tweens_[i];
    if (IsOutermostAndActive(tween) && !tween.paused) tween.Advance(clock.delta(tween.clock));
  }
  std::erase_if(tweens_, [](const auto& tween) {
    if (IsOutermostAndActive(*tween)) return false;
    // A nested tween leaves the list unreleased, because the sequence that holds it still plays
    // it.
    if (!tween->nested) tween->Release();
    return true;
  });
}

void TweenPlayer::Kill(const Filter& filter, bool complete) {
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    detail::TweenState& tween = *tweens_[i];
    // The filter must not be empty here, unlike in Count.
    if (IsOutermostAndActive(tween) && filter(tween)) tween.Kill(complete);
  }
}

int TweenPlayer::Count(const Filter& filter) const {
  return static_cast<int>(std::ranges::count_if(
      tweens_, [&](const auto& tween) { return IsOutermostAndActive(*tween) && (!filter || filter(*tween)); }));
}

}  // namespace brim
