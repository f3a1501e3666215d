// What the journeys of both weekly races share: a returning player who starts in the menu, a way past every greeting,
// a level won that brings the player back to the menu, and one given up.
#pragma once

#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "tests/support/level_test.h"

namespace brim {

class RaceJourney : public LevelTest {
 protected:
  template <class Screen>
  static Screen& screen() {
    return *OverlayUIManager::Instance()->GetOverlayUIOrNull<Screen>();
  }
  static int Coins() { return PlayerService::Instance()->GetCurrency(); }

  // A player at that level with a few coins, in the menu once its first greetings have come.
  void StartInMenu(int level_index) {
    PlayerData player;
    player.level = level_index;
    player.currency = 100;
    PrepareSave(player);
    Start();
    RunFor(1.5);
  }
  // Whatever greets the player, the race's screens among them.
  void CloseEverything() {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    for (RunFor(1); overlays.HasAnyOverlayUIVisible() || overlays.HasAnyOverlayUIOnQueue(); RunFor(1))
      overlays.ClearQueueAndTryHideCurrentOverlayUI();
  }
  // Spends the one move of a level on a throw that wins nothing and gives up, which brings what the race says then.
  void GiveUpALevel() {
    Open(". . . / . . .", R"("Moves": 1)");
    RunFor(0.5);
    Throw(0, "0");
    RunFor(1);
    Tap("GiveUp");
  }
  // Wins a level of one throw and goes on to the menu.
  void Win() {
    Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
    Throw(0, "0");
    WaitForText("Level complete!");
    Tap("Next");
    WaitForScene("Menu");
  }
};

}  // namespace brim
