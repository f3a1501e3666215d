/*
 * Moves a rocket in small steps and reports how its flight stands. Each step first goes along the
 * present heading and then turns toward the target. Both speed and turning grow with the time
 * flown, so the elapsed time has to start at zero for every flight.
 */
#include "level/blockers/firework/rocket_flight.h"

#include <algorithm>

namespace brim {
namespace {

constexpr float kTopSpeed = 15;
constexpr float kSecondsToTopSpeed = 0.2f;
constexpr float kStraightSeconds = 0.25f;
constexpr float kTopTurnRate = 100;
constexpr float kArrivalDistance = 0.25f;
constexpr float kFuseSeconds = 5;
// At top speed, half the arrival distance.
constexpr float kLongestStep = 1.0f / 120;

void Step(RocketFlight& flight, float seconds) {
  const Vec3 heading = flight.rotation * kUp;
  const Vec3 wanted = Normalized(flight.target - flight.position);
  // Starts at 7.5 and reaches 15 after 0.2 seconds; at 0.1 seconds it is 11.25.
  const float speed = Lerp(0.5f, 1.0f, Clamp01(flight.elapsed / kSecondsToTopSpeed)) * kTopSpeed;
  // Zero for the first quarter of a second. At 0.35 seconds it is 10, which closes about 8 percent
  // of the remaining angle in a full step.
  const float turn = Clamp01(flight.elapsed - kStraightSeconds) * kTopTurnRate;
  flight.position += heading * speed * seconds;
  flight.elapsed += seconds;
  if (wanted == Vec3(0)) return;
  // The shortest way round, which leaves the rocket's roll alone.
  const Quat aim = Quat(heading, wanted) * flight.rotation;
  flight.rotation = glm::normalize(glm::slerp(flight.rotation, aim, Clamp01(turn * seconds)));
}

}  // namespace

EFlightState RocketFlight::Advance(float seconds) {
  for (float left = seconds; left > 0; left -= kLongestStep) {
    Step(*this, std::min(left, kLongestStep));
    // The fuse comes first, so reaching the target after five seconds still counts as a failure.
    if (elapsed > kFuseSeconds) return EFlightState::Failed;
    if (glm::distance(position, target) < kArrivalDistance) return EFlightState::Arrived;
  }
  return EFlightState::Flying;
}

}  // namespace brim
