/*
 * Drives a level from start to end through a single state variable. OnStart connects the listeners
 * and starts the first level; each later LevelStartedEvent clears up and starts again in the same
 * scene. Every change goes through UpdateGameState, which does the bookkeeping of a win or a loss
 * before it publishes the event. Losing focus and coming back are recorded with the player,
 * depending on that same state.
 */
#include "level/game/game_manager.h"

#include "core/analytics/analytics_service.h"
#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/common/singleton.h"
#include "core/container/logger_service.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/scene_coroutines.h"
#include "core/settings/settings_service.h"
#include "core/storage/resource_service.h"
#include "level/board/board_controller.h"
#include "level/game/area_controller.h"
#include "level/game/level_reward.h"
#include "level/holder/holder_controller.h"
#include "level/holder/pawn_controller.h"

namespace brim {
namespace {

Ref<GameManager>& LiveManager() { return detail::Recorded<GameManager>::Get(); }

void SetLives(int lives) {
  PlayerService& player = *PlayerService::Instance();
  // Lives change by a difference: to get 5 from 2 it adds 3, and to get 0 from 2 it adds -2.
  player.IncreaseLives(lives - player.GetLives(), "debug", "debug");
}

}  // namespace

GameManager* GameManager::Instance() { return LiveManager(); }

void GameManager::OnCreate() {
  // A second manager removes its own node and returns before it can replace the live one or the
  // current session.
  if (Instance()) return node().Destroy();
  LiveManager() = this;
  ILevelSession::SetCurrent(*this);
}

void GameManager::OnStart() {
  ThemeManager::Instance();
  Keep(events::Subscribe(this, &GameManager::OnLevelStarted));
  InitWorld();
  // Comes last, since the Started event it publishes is what makes the controllers set up the
  // level, and they subscribe in InitWorld.
  StartGame();
}

// Each of these subscribes to the game state, so this is also the order in which they hear it.
void GameManager::InitWorld() const {
  PlayerService::Instance()->CheckFirstLaunch();
  SettingsService::Instance()->SetPowerUpPricesFromRemoteParameters();
  CameraManager::Instance()->Init();
  Invoke(hooks_.init_interface);
  controllers_.area.Init();
  controllers_.pawn.Init();
  controllers_.board.Init();
  controllers_.holder.Init();
}

void GameManager::OnLevelStarted(const LevelStartedEvent& /*event*/) {
  ResourceService::UnloadUnusedAssets();
  // Routines and pooled effects of the old level end before StartGame, so that what the new level
  // starts is not cancelled or recycled with them.
  CoroutineService::Instance()->CancelAll();
  PoolService::Instance()->RecycleAll();
  StartGame();
}

void GameManager::StartGame() {
  time_spent_in_level_ = 0;
  // Forced, because a level restarted during play is already in the state Started; unforced, the
  // call would be ignored and nothing would be set up.
  UpdateGameState(EGameState::Started, true);
}

void GameManager::OnUpdate() {
  if (game_state_ == EGameState::Started) time_spent_in_level_ += Clock::Instance().delta();
}

void GameManager::UpdateGameState(EGameState game_state, bool force, EFailReason fail_reason) {
  // Also keeps a repeated Win from owing the reward twice.
  if (!force && game_state == game_state_) return;
  game_state_ = game_state;
  if (game_state == EGameState::Win) {
    // Owed before Complete, so that the reward is on record by the time the win is saved.
    OweLevelReward();
    LevelService::Instance()->Complete();
  }
  if (game_state == EGameState::Fail) LevelService::Instance()->Fail(fail_reason);
  events::Publish(GameStateUpdatedEvent{game_state, fail_reason});
  LoggerService::Instance()->PrintLog(fmt::format("Game state updated. State : {0}", ToString(game_state)));
}

const TutorialStep* GameManager::GetCurrentTutorialStep() const {
  return hooks_.current_tutorial_step ? hooks_.current_tutorial_step() : nullptr;
}

int GameManager::GetMovesLeft() const { return controllers_.pawn.GetLeftMoveCounter(); }

// The mark costs a life at the next start, should the player never come back.
void GameManager::OnFocusChanged(bool has_focus) {
  PlayerService& player = *PlayerService::Instance();
  // Coming back clears the mark in any state, while leaving sets it only if a level is under way.
  if (has_focus || IsLevelUnderWay()) player.SetHasQuitDuringGameplay(!has_focus);
  player.Save();
}

bool GameManager::IsLevelUnderWay() const {
  // A lost level still counts while the player may yet continue it. An unconnected hook means no.
  if (game_state_ == EGameState::Fail) return hooks_.is_keep_playing_offer_open && hooks_.is_keep_playing_offer_open();
  return IsPlaying() || game_state_ == EGameState::Win;
}

void GameManager::OnDestroy() {
  // The service may already be gone when the scene is torn down.
  if (AnalyticsService* analytics = AnalyticsService::Instance()) analytics->GameEnded();
}

void GameManager::NextLevel() {
  PlayerService::Instance()->IncreaseLevel();
  LevelService::Instance()->OpenLevel(false);
}

void GameManager::PreviousLevel() {
  PlayerService::Instance()->DecreaseLevel();
  LevelService::Instance()->OpenLevel(false);
}

void GameManager::GoHomeDebug() { MoveToMainMenu(); }

void GameManager::ZeroLives() { SetLives(0); }

void GameManager::FiveLives() { SetLives(CommonTypes::PLAYER_MAX_HEART); }

}  // namespace brim
