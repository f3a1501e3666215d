/*
 * Shows a won level's reward, pays it out and starts the scene that follows. Show runs Open, which
 * either plays the reward at once or puts up the multiplier and waits for OnRewardCollected to
 * bring an amount to PlayCurrencyEffect. That method counts the label down while SendCoins
 * launches the coins against the owed reward. The flag raised there tells Hide whether the debt
 * still has to be paid. The way out is NextLevel, reached by the button or, after a multiplier
 * choice, by the end of the count.
 */
#include "interface/win/win_panel.h"

#include <utility>

#include "core/levels/level_service.h"
#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/scene_coroutines.h"
#include "core/settings/settings_service.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/win/feature_progress_panel.h"
#include "level/effects/reward_particles.h"
#include "level/game/level_reward.h"
#include "platform/base/text.h"
#include "platform/particles/particle_image.h"
#include "platform/ui/button.h"
#include "shop/multiplier/eol_multiplier.h"

namespace brim {
namespace {

// After a multiplier choice these run back to back: 1.25 s of waiting, 0.5 s of counting and 1 s
// of rest, so the screen moves on 2.75 s after the choice.
constexpr float kCountDelaySeconds = 1.25f;
constexpr float kCountSeconds = 0.5f;
constexpr float kMoveOnSeconds = 1;

}  // namespace

UIWinPanel::UIWinPanel() : OverlayUIScreenBase({.dim = OverlayOptions::kDeepDim}), layout_(BuildWinLayout(*this)) {
  layout_.next_level_button.clicked.Add([this] { NextLevel(); });
  layout_.eol_multiplier.OnRewardCollected.Add([this](int amount) { PlayCurrencyEffect(amount); });
}

void UIWinPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.feature_progress_panel.Init();
  layout_.currency_panel.Init();
}

void UIWinPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  Open();
}

// Reads and lowers has_sent_coins_ in one step, so the next showing starts with its coins unsent.
void UIWinPanel::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  // Coins never sent flying are paid as the screen goes.
  if (!std::exchange(has_sent_coins_, false)) OwedRewards::Instance()->PayRest(OwedLevelReward());
  layout_.feature_progress_panel.Close(true);
  layout_.confetti_particle.StopAndClear();
}

void UIWinPanel::OnVisualStateUpdated(bool state) {
  if (!state) layout_.confetti_particle.StopAndClear();
}

void UIWinPanel::Open() {
  const int level = PlayerService::Instance()->GetLevel();
  // The player's level has already moved on, so the level just won is one less: when GetLevel
  // gives 8, 7 is passed.
  const FeatureBlueprint* feature = SettingsService::Instance()->GetFlowBlueprint().GetNextFeatureBlueprint(level - 1);
  layout_.feature_progress_panel.node().SetActive(feature != nullptr);
  if (feature) {
    layout_.feature_progress_panel.Open(*feature);
  } else {
    layout_.feature_progress_panel.Close(false);
  }

  // The threshold itself counts: when it is 5, level 5 already gets the multiplier in place of the
  // button.
  const bool offers_multiplier = level >= ABTestManager::Instance()->RvEolMultiplierLevelAppearance();
  layout_.next_level_button.node().SetActive(!offers_multiplier);
  layout_.multiplier_slot.SetActive(offers_multiplier);
  layout_.adding_currencies_panel.SetActive(false);
  offers_multiplier ? ShowEolMultiplier() : PlayCurrencyEffect();
}

void UIWinPanel::ShowEolMultiplier() {
  layout_.eol_multiplier.node().SetActive(true);
  layout_.eol_multiplier.Init();
  SetTotalReward(layout_.eol_multiplier.CurrentLevelDefaultRewardValue());
}

void UIWinPanel::PlayCurrencyEffect(std::optional<int> override_reward) {
  // Must come first: the tween below takes total_reward_ as its start, and SendCoins reads it
  // before the count has begun to lower it.
  SetTotalReward(override_reward.value_or(LevelService::Instance()->GetLevelBlueprint()->LevelRewardCurrency()));

  // Ends a count that is still running, which would otherwise go on writing the same total.
  tween::Kill(*this);
  const Tween count = tween::Sequence(*this).SetId(*this).AppendInterval(kCountDelaySeconds);
  count.Append(tween::Float(*this, static_cast<float>(total_reward_), 0, kCountSeconds,
                            [this](float left) { SetTotalReward(RoundToInt(left)); }));
  // Tests for presence, not value, so an amount of 0 also swaps the panels and moves on.
  if (override_reward) {
    layout_.eol_multiplier.node().SetActive(false);
    layout_.adding_currencies_panel.SetActive(true);
    count.AppendInterval(kMoveOnSeconds).OnComplete([this] { NextLevel(); });
  }

  // When the multiplier was not taken, the amount passed in sets the label but leaves what is owed
  // as it stands.
  SendCoins(override_reward && layout_.eol_multiplier.MultiplierTaken());
  layout_.confetti_particle.Play();
}

void UIWinPanel::SetTotalReward(int reward) {
  total_reward_ = reward;
  layout_.additive_cash_text.SetText("+" + FormatLargeNumber(reward));
}

// The plain reward is owed from the win on; the multiplier's amount replaces it, whole, the moment the advert pays. The
// coins pay it as they land.
void UIWinPanel::SendCoins(bool multiplier_taken) {
  OwedRewards& owed = *OwedRewards::Instance();
  OwedRewards::Id reward = OwedLevelReward();
  if (multiplier_taken) {
    // An id of 0 means that nothing is owed yet, so the steps open a new debt and the coins carry
    // its id. Otherwise the id stays and its content is replaced.
    std::vector<OwedGrant> steps =
        OwedRewards::CoinsInSteps(total_reward_, "end_of_level_multiplier", ResourceFlowReason::RewardedVideoAd);
    reward != 0 ? owed.Replace(reward, std::move(steps)) : void(reward = owed.Owe(std::move(steps)));
  }
  has_sent_coins_ = true;
  // The screen may still be bumping in: the coins start from where the pile will come to rest.
  RebuildLayout(contents());
  const Vec3 start = contents().ToLocal(layout_.level_rewards_spawn_parent.WorldPosition());
  PoolService::Instance()
      ->Get<LevelRewardParticleComponent>(EPoolId::LevelRewardParticle)
      ->Play(start, layout_.currency_panel, reward);
}

// With a shop threshold of 10, level 8 gives 9 < 10 and goes to the game scene, while level 9
// gives 10 and goes to the menu.
void UIWinPanel::NextLevel() {
  CoroutineService& routines = *CoroutineService::Instance();
  if (PlayerService::Instance()->GetLevel() + 1 < ABTestManager::Instance()->IAPShopLevelAppearance()) {
    routines.RunUncancellable<OpenGameSceneCoroutine>(/*load_scene=*/false);
  } else {
    routines.RunUncancellable<OpenMenuSceneCoroutine>();
  }
  Hide();
}

}  // namespace brim
