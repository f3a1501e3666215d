/*
 * Ties the level's HUD to the game: state changes open and close its panels, and combo and coin
 * events become floating texts. Started stops this component's pending routines and resets the
 * panels, while Win and Fail start sequences that wait for the flying goal particles before they
 * show a result. Reward targets are worked out when asked for, since the shop or the win screen
 * may be in front with a counter of its own.
 */
#include "interface/hud/game_user_interface_manager.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "core/sound/sound_service.h"
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "interface/framework/floating_texts/floating_text.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/framework/widgets/invisible_punchable_target.h"
#include "interface/hud/announcements/panel_queue_coroutine.h"
#include "interface/hud/goals/ui_goal_panel.h"
#include "interface/hud/ui_cancel_area_panel.h"
#include "interface/hud/ui_tension_panel.h"
#include "interface/powerups/ui_power_ups_panel.h"
#include "interface/settings/settings_panel.h"
#include "interface/win/win_panel.h"
#include "level/board/board_events.h"
#include "level/effects/reward_particles.h"
#include "level/game/game_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/draw/canvas.h"
#include "platform/ui/button.h"
#include "shop/screens/in_game_shop_panel.h"

namespace brim {
namespace {

constexpr float kHeaderFadeSeconds = 0.25f;
constexpr float kWinScreenDelay = 1.5f;
constexpr float kFailScreenDelay = 0.25f;

// The base receives the targets as they are at construction. The two overrides ask the HUD again
// at each call, so coins and lives follow whichever screen is in front by then.
class LevelRewardTargets final : public RewardTargets {
 public:
  explicit LevelRewardTargets(const GameUserInterfaceManager& hud)
      : RewardTargets(hud.GetCurrencyPanel(), hud.GetLivesIAPRewardTarget(), hud.GetIAPRewardTarget()), hud_(hud) {}

  IPunchable& coins() const override { return hud_.GetCurrencyPanel(); }
  IPunchable& lives() const override { return hud_.GetLivesIAPRewardTarget(); }

 private:
  const GameUserInterfaceManager& hud_;
};

// Met at once when no goal particle is in flight.
Wait GoalParticlesLanded() {
  return Until([] { return GoalParticleComponent::Counter() == 0; });
}

// The text shows the counter plus one, so a combo_counter of 1 reads "x2 COMBO", while Play() also
// gets the bare counter.
void ShowCombo(const ComboEvent& event) {
  PoolService::Instance()
      ->Get<ComboFloatingTextComponent>(EPoolId::ComboFloatingText)
      ->Play(fmt::format("x{0} COMBO", event.combo_counter + 1), event.combo_counter);
}

void ShowEarnedCoins(const CoinsEarnedEvent& event) {
  ShowFloatingTextOverBoard(fmt::format("+{0}", FormatLargeNumber(event.amount)), event.world_position, event.color,
                            EPoolId::EarnedCoinFloatingText);
}

}  // namespace

void GameUserInterfaceManager::Init() {
  Keep(events::Subscribe(this, &GameUserInterfaceManager::OnGameStateChanged));
  Keep(events::Subscribe<ComboEvent>(ShowCombo));
  Keep(events::Subscribe<CoinsEarnedEvent>(ShowEarnedCoins));
  layout_.goal_panel.Init();
  layout_.tension_panel.Init();
  layout_.power_ups_panel.Init();
  layout_.cancel_area_panel.Init();
  layout_.currency_panel.Init();
  // Its constructor already calls GetCurrencyPanel(), so the overlay manager and its win screen
  // must exist before Init() runs.
  layout_.generic_fx_starting_point.Add<LevelRewardTargets>(*this);
  layout_.retry_button.clicked.Add([] { GameManager::Instance()->RetryGame(); });
  layout_.settings_button.node().Add<UIOpenSettingsButton>(layout_.settings_button);
}

void GameUserInterfaceManager::UpdateHeaderCanvasState(bool state, bool with_animation) const {
  // A fade still running would go on overwriting the alpha set below.
  tween::Kill(CommonTypes::TWEEN_CANVAS_HEADER);
  const float alpha = state ? 1 : 0;
  if (with_animation) {
    tween::Fade(layout_.header_canvas_group, alpha, kHeaderFadeSeconds).SetId(CommonTypes::TWEEN_CANVAS_HEADER);
  } else {
    layout_.header_canvas_group.SetAlpha(alpha).SetBlocksRays(state);
  }
}

IPunchable& GameUserInterfaceManager::GetIAPRewardTarget() const { return layout_.iap_reward_target; }

// Coins bought in the in-game shop fly to its own counter, which the reward screen in front of it has suspended.
UICurrencyPanel& GameUserInterfaceManager::GetCurrencyPanel() const {
  const OverlayUIManager& overlays = *OverlayUIManager::Instance();
  const auto* shop = overlays.GetOverlayUIOrNull<InGameShopPanel>();
  // The shop comes before the win screen and counts even while it is only queued.
  if (shop && overlays.IsOverlayUIOnQueueOrVisible(shop)) return shop->CurrencyPanel();
  const auto* win_panel = overlays.GetOverlayUIOrNull<UIWinPanel>();
  return win_panel->IsVisible() ? win_panel->CurrencyPanel() : layout_.currency_panel;
}

IPunchable& GameUserInterfaceManager::GetLivesIAPRewardTarget() const {
  const auto* shop = OverlayUIManager::Instance()->GetOverlayUIOrNull<InGameShopPanel>();
  // Unlike for the coins, a queued shop does not count here; until it is visible the lives go to
  // the general reward target.
  if (shop && shop->IsVisible()) return shop->LivesPanel();
  return GetIAPRewardTarget();
}

void GameUserInterfaceManager::OnGameStateChanged(const GameStateUpdatedEvent& event) {
  switch (event.game_state) {
    case EGameState::Started:
      OnLevelStarted();
      break;
    case EGameState::Win:
      StartRoutine(WinSequence());
      break;
    case EGameState::Fail:
      StartRoutine(FailSequence(event.fail_reason));
      break;
    default:
      break;
  }
}

void GameUserInterfaceManager::OnLevelStarted() {
  // Comes first, because a win or fail sequence still waiting would otherwise bring up its result
  // over the new level.
  StopAllRoutines();
  UpdateHeaderCanvasState(true, false);
  layout_.cancel_area_panel.Close(false);
  // Run by the coroutine service and not as a routine of this component, so the StopAllRoutines()
  // above is not what ends it.
  CoroutineService::Instance()->Run<PanelQueueCoroutine>();
  layout_.goal_panel.Open(true);
  layout_.power_ups_panel.Open(true);
}

Routine GameUserInterfaceManager::WinSequence() {
  // Closed before the first wait, so that it is not left open while the particles land.
  layout_.cancel_area_panel.Close(false);
  SoundService::Instance()->Play(CommonTypes::SFX_WIN);
  co_await GoalParticlesLanded();
  // The pause starts only after the last landing: particles that land after 2 seconds bring the
  // win screen at about 3.5.
  co_await Seconds(kWinScreenDelay);
  layout_.goal_panel.Close(true);
  layout_.power_ups_panel.Close(true);
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIWinPanel>(true, /*ignore_priority=*/true);
}

Routine GameUserInterfaceManager::FailSequence(EFailReason reason) {
  layout_.cancel_area_panel.Close(false);
  // Here the pause comes first and overlaps the flight: particles that need 1 second delay the
  // result by about 1 second, not 1.25, and with none in flight it comes after 0.25.
  co_await Seconds(kFailScreenDelay);
  co_await GoalParticlesLanded();
  // The error does not stop the sequence, so an unknown reason still leads to an offer or to
  // giving up.
  if (reason == EFailReason::Unknown) LogError("OpenLosePanel fail reason is {0}, check logic", ToString(reason));

  auto* keep_playing = OverlayUIManager::Instance()->GetOverlayUIOrNull<UILivesKeepPlayingPanel>();
  keep_playing->Setup(reason);
  // Without a possible revive the offer is not shown and the level is given up directly. The
  // losing sound follows on both paths, whereas the winning one plays before any wait.
  if (keep_playing->CanRevive(reason)) {
    OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(keep_playing);
  } else {
    UILivesKeepPlayingPanel::GiveUp();
  }
  SoundService::Instance()->Play(CommonTypes::SFX_LOSE);
}

}  // namespace brim
