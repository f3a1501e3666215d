// What the journeys of both weekly races share: a returning player who starts in the menu, a way past every greeting,
// a level won that brings the player back to the menu, and one given up.
#pragma once

#include <fmt/format.h>

#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/storage/stored_settings.h"
#include "races/solo/race_solo_manager.h"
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
  // A running solo race entry of that ladder and score history, from Monday to Thursday morning, with its first
  // checkpoint reached.
  void PrepareSoloEntry(std::string_view checkpoints, std::string_view progression, int end_state = 0) {
    const std::string state = fmt::format(
        R"({{"IsParticipating":true,"CurrentEntryState":{{"_data":{{"WeekInYearIndex":10,"EventInWeekIndex":0,
            "StartTimeUtc":{{"SerializedValue":"2025-03-03T08:00:00.0000000Z"}},
            "EndTimeUtc":{{"SerializedValue":"2025-03-06T08:00:00.0000000Z"}},
            "Configuration":{{"Checkpoints":{}}}}},"_cachedScoreProgression":{},"_cachedLastCheckpointReachedIndex":0,"EndState":{},
            "EndSessionIndex":1}},
            "HasOnboardingPopupBeenShown":true,"HasFirstTimeProgressionAnimationBeenShown":true,
            "EventsPlayedCount":1,"EventEntriesCount":1}})",
        checkpoints, progression, end_state);
    Prepare([state] { StoredSettings::Instance().SetString(kRaceSoloStateKey, state); });
  }
  // Puts away every greeting in front of `Screen`, until it shows.
  template <class Screen>
  void WaitFor(std::string_view what) {
    RunUntil(
        [] {
          OverlayUIManager& overlays = *OverlayUIManager::Instance();
          OverlayUIScreenBase* front = overlays.OverlayOnForeground();
          if (front == &screen<Screen>()) return screen<Screen>().IsVisible();
          if (front && !front->IsHiding()) overlays.TryHideCurrentOverlayUI();
          return false;
        },
        what);
    RunFor(2);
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
