// Vectors, rotations and the few numeric helpers that rules share. Space is left-handed: x right, y up, z away from
// the viewer. Angles are in degrees.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brim {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
};

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);
// Steps at most `max_distance` toward `to`, never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance);

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
// Not clamped: `t` outside 0..1 carries on past the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

// Conversions to int saturate at its limits and read NaN as 0.
int TruncateToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(std::int64_t value);

}  // namespace brim
