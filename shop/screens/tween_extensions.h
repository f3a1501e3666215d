// Fades that switch their target on first and, if asked, off at the end.
#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {

// For an image or a canvas group. `unscaled` is real time.
template <class Target>
Tween TweenAlpha(Target& target, float from, float to, float duration, Ease ease, bool turn_off_in_end, bool unscaled) {
  target.node().SetActive(true);
  target.SetAlpha(from);
  Tween fade = tween::Fade(target, to, duration).SetEase(ease).SetRealTime(unscaled);
  if (turn_off_in_end) fade.OnComplete([&target] { target.node().SetActive(false); });
  return fade;
}

}  // namespace brim
