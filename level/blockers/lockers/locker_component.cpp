/*
 * Handles the sign that the lockers share, and their animated ending. Each locker supplies its
 * parts through sign() and calls ShowSign when it is set up. One that leaves with an animation
 * begins its kill itself and passes its sequence to EndWithSignGone, which completes the kill.
 */
#include "level/blockers/lockers/locker_component.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "interface/framework/floating_texts/floating_text.h"
#include "level/board/cell_component.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr Color kRefusalColor{1, 0, 0, 1};
constexpr float kSignRise = 0.45f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kVanishSeconds = 0.25f;

}  // namespace

ALockerComponent::ALockerComponent(EPoolId pool_id, ETileLook tile)
    : ABlockerComponent(
          {.pool_id = pool_id, .merge_pull = EMergePull::None, .reach = ECollectionReach::None, .tile = tile}) {}

float ALockerComponent::GetStackHeight() const {
  return static_cast<float>(std::max(cell().GetItemsCount(), 1)) * CommonTypes::STACK_ITEM_SPACING;
}

void ALockerComponent::ShowSign() const {
  // Undoes EndWithSignGone, which leaves a pooled sign at scale 0, transparent and deaf to clicks.
  sign().canvas_parent.SetPosition(kUp * (GetStackHeight() + kSignRise)).SetScale(1);
  sign().canvas_group.SetAlpha(1).SetInteractable(true);
}

Tween ALockerComponent::PunchSign(float punch) const {
  return tween::PunchScale(sign().canvas_parent, Vec3(punch), kPunchSeconds, 1, 1);
}

void ALockerComponent::EndWithSignGone(const Tween& removal) {
  // A second advert would be watched for nothing.
  sign().canvas_group.SetInteractable(false);
  // Shrinking and fading share the same 0.25 s, after the caller's own steps. The advert locker
  // thus takes 0.5 + 0.125 + 0.25 = 0.875 s.
  removal.Append(tween::Scale(sign().canvas_parent, 0, kVanishSeconds))
      .Join(tween::Fade(sign().canvas_group, 0, kVanishSeconds))
      .OnComplete([this] {
        CompleteKill();
        ReturnToPool();
      });
}

void ALockerComponent::Refuse(std::string_view reason) const {
  ShowFloatingTextOverBoard(reason, node().WorldPosition(), kRefusalColor);
  PlayFeedback(CommonTypes::SFX_REJECT);
}

}  // namespace brim
