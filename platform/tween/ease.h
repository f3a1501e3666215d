// How progress is shaped over time: the named easings, and curves drawn through keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace brim {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// 0 at t = 0 and 1 at t = 1. `overshoot` matters to the back easings only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// A smooth curve through keys with ascending times; level outside them.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    float in_slope = 0;
    float out_slope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  static Curve Linear(float from = 0, float to = 1);
  static Curve EaseInOut(float from = 0, float to = 1);

  bool IsEmpty() const { return keys_.empty(); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace brim
