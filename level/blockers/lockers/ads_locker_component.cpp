#include "level/blockers/lockers/ads_locker_component.h"

#include <fmt/format.h>

#include "core/adverts/rv_button.h"
#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/board/cell_component.h"
#include "platform/services/analytics.h"

namespace brim {
namespace {

// Lets the advert clear the screen first.
constexpr float kPopDelay = 0.5f;
constexpr float kPopScale = 1.25f;
constexpr float kPopSeconds = 0.125f;

}  // namespace

AdsLockerComponent::AdsLockerComponent()
    : ALockerComponent(EPoolId::AdsLocker, ETileLook::AdsLocker), model_(BuildAdsLockerModel(node())) {}

void AdsLockerComponent::OnInit(const LevelCellData& /*data*/) {
  ShowSign();
  const Vec2Int at = cell().GetCoordinate();
  model_.rv_button.Initialize(
      RV_PLACEMENT_NAME, [this] { Unlock(); }, [this] { FailUnlock(); }, fmt::format("_{0}_{1}", at.x, at.y));
  Analytics::Instance().RewardedAdSuggested(RV_PLACEMENT_NAME);
}

// An idle button still hears rewards, and would take that of a later locker on the same cell for its own.
void AdsLockerComponent::OnReset() { model_.rv_button.Initialize({}, {}); }

void AdsLockerComponent::Unlock() {
  if (IsKilled()) return;
  PlayFeedback(CommonTypes::SFX_CELL_UNLOCK);
  BeginKill();
  EndWithSignGone(tween::Sequence(*this).SetId(*this).AppendInterval(kPopDelay).Append(
      tween::Scale(sign().canvas_parent, kPopScale, kPopSeconds)));
}

}  // namespace brim
