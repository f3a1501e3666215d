// Every way of earning or buying something, cut short by a kill at each frame from the press on. After a restart the
// player holds either what a whole, unhurried run leaves behind, or what came before the press, and then the reward can
// still be had; a grant that the running game already held must have reached the disk. Here a few frames of each path
// are tried; with BRIM_KILL_SWEEP=every, every frame is, and each path prints how many kill moments it tried and how
// many lost something (scripts/monkey kills). BRIM_KILL_DEBUG=1 also prints what each kill left.
#include <cstdlib>
#include <set>

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "platform/services/service_settings.h"
#include "platform/services/store.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_onboarding_popup.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/daily/daily_rewards_slot.h"
#include "shop/wheel/ui_wheel_of_fortune_panel.h"
#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"
#include "shop/wheel/wheel_of_fortune_manager.h"
#include "tests/support/race_journey.h"

namespace brim {
namespace {

constexpr double kSecondsAfterThePress = 1;
constexpr double kSettleSeconds = 2;
constexpr std::string_view kStarterPack = "com.torvexa.brimtower.starter_pack";
constexpr std::string_view kCoinPack = "com.torvexa.brimtower.coins_1";
constexpr int kShortAdvertSeconds = 1;
constexpr int kManySessions = 1000;

// What the player holds, as the game reads it back after a start.
struct Holdings {
  int level = 0;
  int coins = 0;
  int lives = 0;
  std::array<int, 4> power_ups{};
  // Rounded, since the clock runs on while the game starts.
  int unlimited_minutes = 0;

  bool operator==(const Holdings&) const = default;
  std::string Text() const {
    return fmt::format("level {} coins {} lives {} power-ups {} unlimited {} min", level, coins, lives,
                       fmt::join(power_ups, "/"), unlimited_minutes);
  }
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) { return out << held.Text(); }
};

class KillSweep;

struct RewardPath {
  std::string name;
  // Files, remote settings and clock before the first start.
  std::function<void(KillSweep&)> prepare;
  // From the start to just before the press.
  std::function<void(KillSweep&)> reach;
  // The widget whose tap is the press, or in its place an action.
  std::string tap;
  std::function<void(KillSweep&)> press;
  // After a restart that left the holdings as they were before the press: whether the reward can still be had. None
  // when the holdings alone say so (a level not yet won, coins not yet spent).
  std::function<bool(KillSweep&)> still_claimable;
  // How long after the press the reward takes to be whole.
  double seconds = kSecondsAfterThePress;
  // Lives follow the quit mark of a level, which a kill does not leave, so in a level only the rest is compared.
  bool counts_lives = true;
  // Coins for goods: a kill may take back both, for they can be bought again. A grant held by the running game must
  // be on disk too.
  bool trades = false;
  // What it gives lasts as long as the level, which a kill ends: after any kill it must be there to take again.
  bool lasts_the_level = false;
};

void PrintTo(const RewardPath& path, std::ostream* out) { *out << path.name; }

class KillSweep : public RaceJourney, public testing::WithParamInterface<RewardPath> {
 public:
  using LevelTest::Open, LevelTest::Throw, RaceJourney::CloseEverything, RaceJourney::PrepareSoloEntry,
      RaceJourney::WaitFor, RaceJourney::Win;

  static PlayerService& player() { return *PlayerService::Instance(); }

  Holdings Held() const {
    Holdings held{.level = player().GetLevel(), .coins = player().GetCurrency(), .lives = player().GetLives()};
    for (int id = 0; id < std::ssize(held.power_ups); ++id) held.power_ups[id] = player().GetProductAmount(id);
    held.unlimited_minutes = RoundToInt(std::max(0, LivesService::Instance()->RemainingUnlimitedLivesTime()) / 60.0);
    if (!GetParam().counts_lives) held.lives = 0;
    return held;
  }

  // A new player's folder, set up for the path, up to the press.
  void Reach() {
    if (IsRunning()) Kill();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove_all(entry);
    SetClock(DateTime::Utc(2025, 3, 3, 9));
    GetParam().prepare(*this);
    GetParam().reach(*this);
  }
  Holdings Restarted() {
    Kill();
    Start();
    RunFor(kSettleSeconds);
    return Held();
  }
  // Presses the path's widget and lets go a frame later, as a quick finger does, and runs until `kill_frame`, counted
  // from the frame that delivers the press; `live` is then what the running game holds. Answers whether the kill
  // comes before the release.
  bool Press(int kill_frame, Holdings& live) {
    const RewardPath& path = GetParam();
    if (path.tap.empty()) {
      path.press(*this);
      Step(kill_frame);
      live = Held();
      return false;
    }
    RunUntil([&] { return CanTap(path.tap); }, path.tap);
    Step(2);
    for (const Widget& widget : FindWidgets(path.tap)) {
      if (!widget.CanBePressed()) continue;
      Driver::Press(widget.point);
      if (kill_frame > 0) {
        Release();
        Step(kill_frame - 1);
      }
      live = Held();
      return kill_frame == 0;
    }
    throw DriverError("cannot press " + path.tap);
  }
  int Frames() const { return RoundToInt(GetParam().seconds / kFrameSeconds); }

  bool CanTapInLevel(std::string_view rows, std::string_view name) {
    Open(rows);
    RunFor(1);
    return CanTap(name);
  }

  // The player of an earlier session at that level, with some coins and no greeting offers left to show.
  void PrepareReturningPlayer(int level_index) {
    PlayerData record;
    record.level = level_index;
    record.currency = 1000;
    PrepareSave(record);
    Prepare([] {
      StoredSettings& stored = StoredSettings::Instance();
      for (const char* offer : {"starter_pack", "golden_pot_1", "golden_pot_2", "lucky_lives_1", "lucky_lives_2"}) {
        const std::string id = fmt::format("com.torvexa.brimtower.{}", offer);
        stored.SetInt(fmt::format("UIShownAtCondition.{}.ShownFirstTime", id), 1);
        stored.SetInt(fmt::format("UIShownAtCondition.{}.LastShowAtSessionCount", id), kManySessions);
      }
    });
  }
  // As in an earlier session: on disk before the press.
  void LoseLives(int lives) {
    player().DecreaseLives("test", "test", {}, lives);
    player().Save();
    RunFor(0.5);
  }
  void ShortAdverts() {
    adverts_ = launched.Subscribe([] { ServiceSettings::Instance().advert_seconds = kShortAdvertSeconds; });
  }
  void InMenu() {
    Start();
    WaitForScene("Menu");
    CloseEverything();
  }
  static bool StoreOwns(std::string_view id) {
    const Store::Products* products = Store::Instance().products();
    if (!products) return false;
    const auto product = std::ranges::find(*products, id, &StoreProduct::id);
    return product != products->end() && product->is_purchase_active;
  }
  static DailyRewards_Panel& DailyPanel() {
    return *OverlayUIManager::Instance()->GetOverlayUIOrNull<DailyRewards_Panel>();
  }
  bool DailySlotIs(int number, DailyRewardsSlotState state) {
    CloseEverything();
    Tap("DailyRewards/Open");
    RunUntil([] { return DailyPanel().IsVisible(); }, "the daily rewards");
    return DailyPanel().slots()[static_cast<std::size_t>(number - 1)]->State() == state;
  }

 private:
  Subscription adverts_;
};

// The frames at which each path is cut short: all of them, or a few that fall on the moments that matter.
std::vector<int> KillFrames(int last) {
  const char* every = std::getenv("BRIM_KILL_SWEEP");
  std::set<int> frames;
  if (every && std::string_view(every) == "every") {
    for (int frame = 0; frame <= last; ++frame) frames.insert(frame);
  } else {
    // The press, its release, the chest's opening, and on through the reward.
    for (const int frame : {0, 1, 6, 21, last / 2, last}) frames.insert(std::min(frame, last));
  }
  return {frames.begin(), frames.end()};
}

TEST_P(KillSweep, NothingIsLostToAKill) {
  const RewardPath& path = GetParam();
  Reach();
  const Holdings before = Restarted();
  Reach();
  Holdings live;
  Press(1, live);
  RunFor(path.seconds + kSettleSeconds);
  Quit();
  Start();
  RunFor(kSettleSeconds);
  const Holdings done = Held();
  if (!path.lasts_the_level) {
    ASSERT_NE(before, done) << "the path earns nothing";
  }

  int tried = 0;
  std::vector<int> lost;
  for (const int frame : KillFrames(Frames())) {
    Reach();
    Press(frame, live);
    const Holdings held = Restarted();
    ++tried;
    if (std::getenv("BRIM_KILL_DEBUG")) fmt::print("frame {}: {}\n", frame, held.Text());
    EXPECT_GE(held.coins, 0) << "at frame " << frame;
    const bool whole = held == done && !path.lasts_the_level;
    const bool untouched =
        held == before && (path.trades || live == before) && (!path.still_claimable || path.still_claimable(*this));
    if (!whole && !untouched) {
      lost.push_back(frame);
      ADD_FAILURE() << "a kill at frame " << frame << " after the press, when the game held " << live << ", left "
                    << held << "; before the press " << before << ", after it " << done;
    }
  }
  fmt::print("kill sweep: {}: {} kill moments tried, {} lost{}\n", path.name, tried, lost.size(),
             lost.empty() ? "" : fmt::format(" (frames {})", fmt::join(lost, ", ")));
}

const RewardPath kPaths[] = {
    {.name = "SoloRaceChest",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(29);
           t.PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11},
                                  {"rewardType":5,"rewardAmount":1}]},{"PointsRequired":5}])",
                              "[1]");
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("RaceSolo/Open");
           t.RunFor(2.5);
         },
     .tap = "Checkpoint1/Claim",
     .still_claimable = [](KillSweep&) { return !RaceSoloManager::Instance()->CurrentEntryIsRewardClaimed(0); }},
    {.name = "SoloRaceClaimAll",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(29);
           t.PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11},
                                  {"rewardType":1,"rewardAmount":15}]},{"PointsRequired":5}])",
                              "[1]", 2);
         },
     .reach =
         [](KillSweep& t) {
           t.Start();
           t.WaitForScene("Menu");
           t.RunUntil([&t] { return t.CanTap("ClaimAll"); }, "the finished race");
           t.RunFor(1);
         },
     .tap = "ClaimAll",
     .still_claimable = [](KillSweep&) { return RaceSoloManager::Instance()->CurrentEntryIsRewardAvailable(); }},
    {.name = "WinScreenCoins",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(1);
           t.SetRemote("rv_eol_multiplier_level_appearance", "99");
           t.SetRemote("iap_shop_level_appearance", "99");
           t.SetRemote("coin_on_win", "25");
         },
     .reach = [](KillSweep& t) { t.Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})"); },
     // From the winning throw to the end of the count, when the next-level button waits.
     .press = [](KillSweep& t) { t.Throw(0, "0"); },
     .seconds = 5,
     .counts_lives = false},
    {.name = "MultiplierAdvert",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(1);
           t.SetRemote("rv_eol_multiplier_level_appearance", "1");
           t.SetRemote("iap_shop_level_appearance", "99");
           t.SetRemote("coin_on_win", "25");
           t.ShortAdverts();
         },
     .reach =
         [](KillSweep& t) {
           t.Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
           t.Throw(0, "0");
           t.RunUntil([&t] { return t.CanTap("Multiply"); }, "the multiplier");
         },
     .tap = "Multiply",
     .seconds = kShortAdvertSeconds + 3.5,
     .counts_lives = false},
    {.name = "StarterPack",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("StarterPack/Open");
           t.Tap("StarterPackOffer/Buy");
         },
     .tap = "ConfirmPurchase",
     .still_claimable = [](KillSweep&) { return !KillSweep::StoreOwns(kStarterPack); }},
    {.name = "CoinPack",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("AddCoins");
           t.RunFor(1);
           const std::string buy = fmt::format("{}/Buy", kCoinPack);
           t.ScrollTo(buy);
           t.Tap(buy);
         },
     .tap = "ConfirmPurchase",
     .still_claimable = [](KillSweep&) { return !KillSweep::StoreOwns(kCoinPack); }},
    {.name = "ShopAdvertCoins",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(5);
           t.ShortAdverts();
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("ShopTab");
           t.RunFor(0.5);
           t.ScrollTo("advert_coins/Buy");
         },
     .tap = "advert_coins/Buy",
     .seconds = kShortAdvertSeconds + 1.5},
    {.name = "DailyRewardClaim",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(1);
           t.SetRemote("daily_rewards_level_appearance", "1");
           t.SetRemote("iap_shop_level_appearance", "2");
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("DailyRewards/Open");
           t.RunUntil([] { return KillSweep::DailyPanel().IsVisible(); }, "the daily rewards");
           t.RunFor(0.5);
         },
     .tap = "Slot1/Claim",
     .still_claimable = [](KillSweep& t) { return t.DailySlotIs(1, DailyRewardsSlotState::Claimable); },
     .seconds = 2},
    {.name = "DailyRewardAdvert",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(1);
           t.SetRemote("daily_rewards_level_appearance", "1");
           t.SetRemote("iap_shop_level_appearance", "2");
           t.SetRemote("daily_rewards_rewards",
                       R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":20},{"rewardType":1,"rewardAmount":15},
                           {"rewardType":0,"rewardAmount":40},{"rewardType":0,"rewardAmount":80},
                           {"rewardType":3,"rewardAmount":1}]})");
           t.ShortAdverts();
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("DailyRewards/Open");
           t.RunUntil([] { return KillSweep::DailyPanel().IsVisible(); }, "the daily rewards");
           t.Tap("Slot1/Claim");
           t.RunFor(3);
         },
     // Fifteen minutes of unlimited lives, which come with a heart.
     .tap = "Slot2/Watch",
     .still_claimable = [](KillSweep& t) { return t.DailySlotIs(2, DailyRewardsSlotState::RV); },
     .seconds = kShortAdvertSeconds + 2.5},
    {.name = "FreeWheel",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(2);
           t.SetRemote("spinning_wheel_level_appearance", "1");
           t.SetRemote("daily_rewards_level_appearance", "99");
           t.SetRemote("iap_shop_level_appearance", "2");
           t.Prepare([] { StoredSettings::Instance().SetInt(WheelOfFortuneManager::GAMES_WON_COUNT_KEY, 5); });
         },
     .reach =
         [](KillSweep& t) {
           t.Start();
           t.RunUntil(
               [] {
                 auto* wheel = OverlayUIManager::Instance()->GetOverlayUIOrNull<UIWheelOfFortunePanel>();
                 return wheel->IsVisible() && !wheel->IsHiding();
               },
               "the free wheel");
         },
     .tap = "WheelOfFortunePanel/Spin",
     .still_claimable = [](KillSweep&) { return WheelOfFortuneManager::FreeSpinAvailable(); },
     .seconds = 7},
    {.name = "BoughtWheel",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(2);
           t.SetRemote("spinning_wheel_level_appearance", "1");
           t.SetRemote("daily_rewards_level_appearance", "99");
           t.SetRemote("iap_shop_level_appearance", "2");
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           OverlayUIManager& overlays = *OverlayUIManager::Instance();
           overlays.TryShowOverlayUIOrAddOnQueue(overlays.GetOverlayUIOrNull<UIWheelOfFortunePanelIAP>());
           t.Tap("WheelOfFortunePanelIAP/Buy");
         },
     .tap = "ConfirmPurchase",
     .seconds = 8},
    {.name = "LivesRefillForCoins",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(12); },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.LoseLives(KillSweep::player().GetLives());
           t.Tap("Play");
           t.RunUntil([&t] { return t.CanTap("Refill"); }, "the refill");
         },
     .tap = "Refill",
     .seconds = 3,
     .trades = true},
    {.name = "LivesRefillAdvert",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(12);
           t.ShortAdverts();
         },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.LoseLives(2);
           t.Tap("AddLives");
           t.RunUntil([&t] { return t.CanTap("Watch"); }, "the refill");
         },
     .tap = "Watch",
     .seconds = kShortAdvertSeconds + 3},
    {.name = "PowerUpPurchase",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(40); },
     .reach =
         [](KillSweep& t) {
           t.Open("0x9 . / . .");
           t.Tap("Hammer");
         },
     .tap = "Purchase",
     .counts_lives = false,
     .trades = true},
    {.name = "ReviveForCoins",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(40);
           t.SetRemote("revive_out_of_moves_price_and_content", R"({"reviveParameters": [{"price": 100, "moves": 1,
                       "powerups": ["Hammer", 0]}]})");
         },
     .reach =
         [](KillSweep& t) {
           t.Open(". . . / . . .", R"("Moves": 1)");
           t.RunFor(0.5);
           t.Throw(0, "0");
           t.RunUntil([&t] { return t.CanTap("KeepPlaying"); }, "the revive");
         },
     .tap = "KeepPlaying",
     .counts_lives = false,
     .trades = true},
    {.name = "ThirdStackAdvert",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(40);
           t.SetRemote("rv_additional_pile_level_appearance", "1");
           t.ShortAdverts();
         },
     .reach = [](KillSweep& t) { t.Open(". . . . ."); },
     .tap = "ThirdStack",
     .still_claimable = [](KillSweep& t) { return t.CanTapInLevel(". . . . .", "ThirdStack"); },
     .seconds = kShortAdvertSeconds + 2,
     .counts_lives = false,
     .lasts_the_level = true},
    {.name = "AdvertLocker",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(40);
           t.ShortAdverts();
         },
     .reach = [](KillSweep& t) { t.Open("AdsLocker . / . 0x2"); },
     .tap = "AdvertLock",
     .still_claimable = [](KillSweep& t) { return t.CanTapInLevel("AdsLocker . / . 0x2", "AdvertLock"); },
     .seconds = kShortAdvertSeconds + 2,
     .counts_lives = false,
     .lasts_the_level = true},
    {.name = "CoinLocker",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(40); },
     .reach = [](KillSweep& t) { t.Open("CurrencyLocker:100 ."); },
     .tap = "CoinLock",
     .counts_lives = false,
     .trades = true},
    {.name = "AnnouncementGift",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach =
         [](KillSweep& t) {
           t.Open("0x9 . / . .");
           t.RunUntil([&t] { return t.CanTap("Claim"); }, "the announcement");
         },
     .tap = "Claim",
     .counts_lives = false},
    {.name = "CoinOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach =
         [](KillSweep& t) {
           t.InMenu();
           t.Tap("ShopTab");
           t.RunFor(0.5);
           t.ScrollTo("tool_chest/Buy");
         },
     .tap = "tool_chest/Buy",
     .trades = true},
    {.name = "ClassicRaceClaim",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(29);
           t.SetClock(DateTime::Utc(2025, 3, 8, 12));
           t.SetRemote("rv_eol_multiplier_level_appearance", "99");
           t.SetRemote("win_streak_event_enabled", "false");
           t.SetRemote("coins_race_bots_config", R"({"botsDistribution":[[0,0,0,0]],
               "botArchetypes":[{"copyPlayerPointMinRate":0,"copyPlayerPointMaxRate":0,"offlinePointByGame":0}],
               "afkBotNumberOfGames":{"gamesByHours":{"1":1}}})");
           t.SetRemote("coins_race_number_of_levels", "2");
         },
     .reach =
         [](KillSweep& t) {
           // Joined from the invitation, and won in two levels against opponents that never move.
           t.Start();
           t.WaitForScene("Menu");
           t.WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
           t.Tap("ClassicRaceOnboarding/Join");
           t.WaitFor<UIClassicRaceProgressionScreen>("the race screen");
           t.Tap("ClassicRaceProgression/Close");
           t.CloseEverything();
           t.Win();
           t.CloseEverything();
           t.Win();
           t.WaitFor<UIClassicRaceProgressionScreen>("the won race");
         },
     .tap = "Track1/Claim",
     .still_claimable = [](KillSweep&) { return ClassicRaceManager::Instance()->CurrentEntryIsRewardAvailable(); },
     .seconds = 2},
};

INSTANTIATE_TEST_SUITE_P(EveryRewardPath, KillSweep, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<RewardPath>& info) { return info.param.name; });

}  // namespace
}  // namespace brim
