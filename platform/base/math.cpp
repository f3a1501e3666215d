/*
 * Turns angles into rotations and back, and settles the numeric edge cases. The rotation builders
 * rest on Normalized, which answers zero instead of dividing by a tiny length; angles wrap through
 * Repeat, and the conversions to int end in TruncateToInt.
 */
#include "platform/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brim {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kAngleNoise = 1e-3f;

// Rounding noise just below zero must not read as a full turn.
float WholeTurnAngle(float radians) {
  const float degrees = Repeat(glm::degrees(radians), 360);
  return degrees > 360 - kAngleNoise ? 0 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // As a length this is never negative, so x comes out within 90 degrees of level before it wraps.
  // A rotation made from (100, 0, 0) therefore reads back as (80, 180, 180), which is the same
  // rotation.
  const float cos_x = std::hypot(m[2][0], m[2][2]);
  const float x = WholeTurnAngle(std::atan2(-m[2][1], cos_x));
  // Looking straight up or down, the turns about y and z are one and the same.
  if (cos_x < kAngleNoise) return {x, WholeTurnAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, WholeTurnAngle(std::atan2(m[2][0], m[2][2])), WholeTurnAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` gave no sideways direction, as when it is parallel to z. Looking straight up, z is (0, 1,
  // 0), the substitute is (1, 0, 0) and x becomes (0, 0, 1).
  if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.y, z.z, -z.x), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
  const float distance = glm::distance(from, to);
  return distance <= max_distance || distance == 0 ? to : Lerp(from, to, max_distance / distance);
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can bring a tiny negative value up to `length` itself, which is outside the range and
  // reads as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped difference is 340, so the turn is -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

int TruncateToInt(double value) {
  // The clamp would let NaN through, and casting NaN or an out-of-range value to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int SaturateToInt(std::int64_t value) { return TruncateToInt(static_cast<double>(value)); }

}  // namespace brim
