// The owner of the level's state. It starts every level of the game scene and is the only place where the state
// changes; everything else reacts to GameStateUpdatedEvent.
#pragma once

#include "core/events/level_events.h"
#include "level/game/level_hooks.h"
#include "platform/scene/node.h"

namespace brim {

class AreaController;
class BoardController;
class HolderController;
class PawnController;

class GameManager : public Component, public ILevelSession {
 public:
  // They live as long as the scene.
  struct Controllers {
    AreaController& area;
    PawnController& pawn;
    BoardController& board;
    HolderController& holder;
  };

  // None outside the game scene.
  static GameManager* Instance();

  GameManager(Controllers controllers, LevelHooks hooks) : controllers_(controllers), hooks_(std::move(hooks)) {}

  // A repeat of the current state is ignored unless forced. The level service has completed or failed the level before
  // any listener hears of it.
  void UpdateGameState(EGameState game_state, bool force = false, EFailReason fail_reason = EFailReason::Unknown);
  EGameState GetGameState() const override { return game_state_; }
  // Started or Revive: the states in which touches and power-ups count.
  bool IsPlaying() const { return game_state_ == EGameState::Started || game_state_ == EGameState::Revive; }

  AreaController& GetAreaController() const { return controllers_.area; }
  PawnController& GetPawnController() const { return controllers_.pawn; }
  BoardController& GetBoardController() const { return controllers_.board; }
  HolderController& GetHolderController() const { return controllers_.holder; }
  // None while no tutorial step is current.
  const TutorialStep* GetCurrentTutorialStep() const;
  LevelHooks& hooks() { return hooks_; }

  // Game seconds in the state Started.
  float TimeSpentInLevel() const override { return time_spent_in_level_; }
  void SetTimeSpentInLevel(float seconds) { time_spent_in_level_ = seconds; }

  int GetMovesLeft() const override;
  void Revive() override { UpdateGameState(EGameState::Revive); }
  // The retry button: asks for confirmation first.
  void RetryGame() const { Invoke(hooks_.confirm_retry); }

  // For developers; no control on the player's screen calls these.
  static void NextLevel();
  static void PreviousLevel();
  static void GoHomeDebug();
  void WinDebug() { UpdateGameState(EGameState::Win); }
  void FailDebug() { UpdateGameState(EGameState::Fail, false, EFailReason::NotEnoughSpace); }
  static void ZeroLives();
  static void FiveLives();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocusChanged(bool has_focus) override;
  void OnDestroy() override;

  void InitWorld() const;
  void StartGame();
  void OnLevelStarted(const LevelStartedEvent& event);
  bool IsLevelUnderWay() const;

  Controllers controllers_;
  LevelHooks hooks_;
  EGameState game_state_ = EGameState::StandBy;
  float time_spent_in_level_ = 0;
};

}  // namespace brim
