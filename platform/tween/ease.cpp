/*
 * Turns linear progress into eased progress, and reads values off keyed curves. The free Evaluate
 * settles both ends itself and otherwise picks a formula; the easing-in functions serve the other
 * directions through Out and InOut. Curve::Evaluate finds the two keys around a time and joins
 * them with a cubic that honours their slopes.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/base/math.h"

namespace brim {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

// Every family is written once, easing in; these turn it round.
template <class In>
float Out(In in, float t) {
  // Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375: a fast start and a slow end.
  return 1 - in(1 - t);
}
template <class In>
float InOut(In in, float t) {
  // Each half runs the easing at double speed and half height, so the two meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
auto Back(float overshoot) {
  // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default: the pull back
  // before the move.
  return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }

// Four arcs of one parabola, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Not every formula hits its ends exactly: Expo(0) would be 2^-10 instead of 0.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InQuart:
      return Quart(t);
    case Ease::OutQuart:
      return Out(Quart, t);
    case Ease::InOutQuart:
      return InOut(Quart, t);
    case Ease::InExpo:
      return Expo(t);
    case Ease::OutExpo:
      return Out(Expo, t);
    case Ease::InBack:
      return Back(overshoot)(t);
    case Ease::OutBack:
      return Out(Back(overshoot), t);
    case Ease::InOutBack:
      return InOut(Back(overshoot * 1.525f), t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

Curve Curve::Linear(float from, float to) { return {{0, from, to - from, to - from}, {1, to, to - from, to - from}}; }

Curve Curve::EaseInOut(float from, float to) { return {{0, from}, {1, to}}; }

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Finds the first key later than time, so a.time <= time < b.time below and span cannot be zero,
  // even when keys share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // The slope term of a cubic Hermite curve; its t * (1 - t) factor vanishes at both keys. When
  // both slopes equal the rise, as in Linear, the whole sum reduces to a straight line.
  const float slopes = (1 - t) * a.out_slope - t * b.in_slope;
  return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * slopes;
}

}  // namespace brim
