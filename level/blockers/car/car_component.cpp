/*
 * Drives a car along its heading when a BoardMergedEvent arrives with is_valid false. Trigger
 * scans the cells ahead and picks a stop or the edge; Drive then takes the target cell at once and
 * lets the model catch up. At the edge DriveOff opens the kill before the drive, and Vanish closes
 * it when the sequence ends.
 */
#include "level/blockers/car/car_component.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_cell_data.h"
#include "core/sound/sound_service.h"
#include "core/sound/vibration_service.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

struct Heading {
  Vec2Int step;
  float yaw;
};

// By ECarDirection.
constexpr Heading kHeadings[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, -90}, {{1, 0}, 90}};

constexpr float kMovePunch = 0.2f;
constexpr float kDriveOffPunch = 0.4f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kStartDelay = 0.05f;
constexpr float kShortestDriveSeconds = 0.25f;
constexpr float kLongestDriveSeconds = 0.75f;
// From this distance on, every drive takes the longest time.
constexpr float kLongDrive = 2.5f;
constexpr float kBeyondTheEdge = 1.25f;
constexpr Vec3 kWheeliePosition{0, 0.325f, 0};
constexpr Vec3 kWheelieTilt{-15, 0, 0};
constexpr float kWheelieSeconds = 0.125f;

// Every car is heard, but several that set off together are felt once.
void PlayCarSound(std::string_view sound_key) {
  SoundService::Instance()->Play(sound_key);
  VibrationService::Instance()->HapticNextFrame(HapticPreset::LightImpact);
}

}  // namespace

CarComponent::CarComponent()
    : ABlockerComponent({.pool_id = EPoolId::Car, .merge_pull = EMergePull::None, .reach = ECollectionReach::None}),
      model_(BuildCarModel(node())) {}

void CarComponent::OnInit(const LevelCellData& data) {
  // The direction is used as an index without a check, so the enum's order and the table's must
  // agree.
  const Heading& heading = kHeadings[static_cast<int>(data.car_direction)];
  step_ = heading.step;
  // Turns the model's root and not the car's own node, so movement in Drive stays in the cell's
  // axes.
  model_.root_parent.SetEuler(kUp * heading.yaw);
  Listen(events::Subscribe<BoardMergedEvent>([this](const auto& event) {
    if (!event.is_valid) Trigger();
  }));
}

// Undoes the wheelie and any punch scale left on the model.
void CarComponent::OnReset() { model_.renderer_parent.ResetTransform().SetPosition(kCarRestPosition); }

void CarComponent::Trigger() {
  if (IsKilled()) return;
  CellComponent* destination = &cell();
  // With two free cells ahead and an item on the third, it stops on the second. If the board ends
  // there instead, the second is where DriveOff starts. Blockers that are not lockers do not stop
  // it.
  for (;;) {
    CellComponent* next = board().GetCellComponent(destination->GetCoordinate() + step_);
    if (!next) return DriveOff(*destination);
    if (next->HasItems() || next->HasLockerBlocker()) break;
    destination = next;
  }
  if (destination == &cell()) return;
  Drive(*destination, Vec3(0), kMovePunch).OnComplete([this] { events::Publish(CarMovedEvent{this}); });
}

Tween CarComponent::Drive(CellComponent& destination, Vec3 local_end, float punch) {
  tween::Kill(*this);
  // A punch cut short by the kill above would leave its scale behind.
  model_.renderer_parent.SetScale(1);
  MoveTo(destination);
  // Keeping the world pose turns the way still to go into the node's local position, which the
  // length below measures.
  node().SetParent(destination.node(), Pose::KeepWorld);
  PlayCarSound(CommonTypes::SFX_CAR_MOVE);

  // A distance of 1.25 is half of kLongDrive and takes 0.5 s; 2.5 or more takes 0.75 s.
  const float length = Clamp01(glm::distance(node().position(), local_end) / kLongDrive);
  const float seconds = Lerp(kShortestDriveSeconds, kLongestDriveSeconds, length);
  return tween::Sequence(*this)
      .SetId(*this)
      .Insert(0, tween::PunchScale(model_.renderer_parent, Vec3(punch), kPunchSeconds, 1, 1))
      .Insert(kStartDelay, tween::MoveLocal(node(), local_end, seconds).SetEase(Ease::Linear));
}

void CarComponent::DriveOff(CellComponent& last_cell) {
  // Comes before the drive, so the car ignores triggers while it rolls out.
  BeginKill();
  Drive(last_cell, Vec3(step_.x, 0, step_.y) * kBeyondTheEdge, kDriveOffPunch)
      .Insert(kStartDelay, tween::MoveLocal(model_.renderer_parent, kWheeliePosition, kWheelieSeconds))
      .Insert(kStartDelay, tween::RotateLocal(model_.renderer_parent, kWheelieTilt, kWheelieSeconds))
      .OnComplete([this] { Vanish(); });
  model_.fire_trail_particle.Play();
}

// The return to the pool comes last, because the event and the explosion still read the node's
// place.
void CarComponent::Vanish() {
  CompleteKill();
  CarExplodeParticleComponent::PlayAt(node());
  PlayCarSound(CommonTypes::SFX_CAR_HORN);
  ReturnToPool();
}

}  // namespace brim
