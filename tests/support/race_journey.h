// What the journeys of both weekly races share: a returning player who starts in the menu, a way past every greeting,
// a level won that brings the player back to the menu, and one given up.
#pragma once

#include <fmt/format.h>

#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "races/solo/race_solo_manager.h"
#include "shop/rewards/shop_reward_screen_view.h"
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
  // How a claim's rewards reached the player: each flow that `source` reported, as "coins 11 at 14", with the frame it
  // came in counted from the claim (0 for the tap's own), and the frame in which the race's screen had hidden. Every
  // flow must come with the reward screen shown or queued.
  struct ClaimPayment {
    std::vector<std::string> flows;
    int hidden_frame = 0;
  };
  // Taps `claim`, then steps a frame at a time until `race_screen` has hidden, and a second more.
  ClaimPayment TapClaimAndWatch(std::string_view claim, OverlayUIScreenBase& race_screen, std::string_view source) {
    ClaimPayment payment;
    int frame = 0;
    const Subscription hidden = race_screen.OnHideCompletedEvent.Subscribe([&] { payment.hidden_frame = frame; });
    const Subscription listening =
        LocalAnalytics::Instance().sent.Subscribe([&](std::string_view name, const std::string& json) {
          const JsonReader flow = JsonReader::Parse(json, "flow");
          if (name != "resource_flow" || flow["item_type"].String() != source) return;
          payment.flows.push_back(fmt::format("{} {} at {}", flow["currency"].String(), flow["amount"].Int(), frame));
          EXPECT_TRUE(OverlayUIManager::Instance()->IsOverlayUIOnQueueOrVisible(&screen<ShopRewardScreenView>()))
              << "paid before the reward screen came";
        });
    Tap(claim);
    constexpr int kPatienceFrames = 300;
    while (payment.hidden_frame == 0 && frame < kPatienceFrames) {
      ++frame;
      Step();
    }
    EXPECT_GT(payment.hidden_frame, 0) << "the race's screen never hid";
    for (const int end = frame + RoundToInt(1 / kFrameSeconds); frame < end; ++frame) Step();
    return payment;
  }
  // The same flows, all in one frame.
  static std::vector<std::string> FlowsAt(int frame, const std::vector<std::string>& grants) {
    std::vector<std::string> flows;
    for (const std::string& grant : grants) flows.push_back(fmt::format("{} at {}", grant, frame));
    return flows;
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
