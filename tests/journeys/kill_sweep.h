// A player who earns or buys something, cut short after the press and started again: what each reward path needs to
// be reached, pressed and compared. The paths are in kill_sweep_paths.cpp, the sweep itself in kill_sweep_test.cpp.
#pragma once

#include <cstdlib>
#include <set>

#include "core/lives/lives_service.h"
#include "core/player/owed_rewards.h"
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
#include "tests/support/cuttable_disk.h"
#include "tests/support/race_journey.h"

namespace brim {

constexpr double kSecondsAfterThePress = 1;
constexpr double kSettleSeconds = 2;
constexpr std::string_view kStarterPack = "com.torvexa.brimtower.starter_pack";
constexpr std::string_view kAdvertFreeShop = "com.torvexa.brimtower.no_ads";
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
  // The solo race's points, while the player is in one.
  int race_points = 0;

  bool operator==(const Holdings&) const = default;
  std::string Text() const {
    return fmt::format("level {} coins {} lives {} power-ups {} unlimited {} min race points {}", level, coins, lives,
                       fmt::join(power_ups, "/"), unlimited_minutes, race_points);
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

inline void PrintTo(const RewardPath& path, std::ostream* out) { *out << path.name; }

// Every path, in kill_sweep_paths.cpp.
std::span<const RewardPath> RewardPaths();

class KillSweep : public RaceJourney, public testing::WithParamInterface<RewardPath> {
 public:
  using LevelTest::Open, LevelTest::Throw, RaceJourney::CloseEverything, RaceJourney::PrepareSoloEntry,
      RaceJourney::WaitFor, RaceJourney::Win;

  KillSweep() {
    config().file_system = disk_;
    answers_ = launched.Subscribe([this] {
      // What the game does once its disk is cut, nobody hears.
      paid_ = Store::Instance().purchase_succeeded.Subscribe(
          [this](auto&&...) { was_answered_paid_ |= !disk_->HasDied(); });
    });
  }

  static PlayerService& player() { return *PlayerService::Instance(); }

  Holdings Held() const {
    // What is owed is the player's too: a start pays it.
    const OwedRewards& owed = *OwedRewards::Instance();
    Holdings held{.level = player().GetLevel(),
                  .coins = player().GetCurrency() + owed.Owed(RewardType::Coins),
                  .lives = player().GetLives() + owed.Owed(RewardType::Heart)};
    for (int id = 0; id < std::ssize(held.power_ups); ++id) {
      held.power_ups[id] = player().GetProductAmount(id) + owed.Owed(ToRewardType(static_cast<EPowerUp>(id)));
    }
    held.unlimited_minutes = RoundToInt(std::max(0, LivesService::Instance()->RemainingUnlimitedLivesTime()) / 60.0) +
                             owed.Owed(RewardType::UnlimitedLives);
    if (const RaceSoloManager* race = RaceSoloManager::Instance(); race && race->IsParticipating()) {
      held.race_points = race->CurrentEntryScore();
    }
    if (!GetParam().counts_lives) held.lives = 0;
    return held;
  }

  // A new player's folder, set up for the path, up to the press.
  void Reach() {
    if (IsRunning()) Kill();
    disk_->Heal();
    was_answered_paid_ = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove_all(entry);
    SetClock(DateTime::Utc(2025, 3, 3, 9));
    GetParam().prepare(*this);
    GetParam().reach(*this);
  }
  Holdings Restarted() {
    Kill();
    disk_->Heal();
    Start();
    RunFor(kSettleSeconds);
    return Held();
  }
  // A restart that dies at that change of the disk, counted from its start, and the restart after it; with none, the
  // first restart lives and `changes` says how often it changed the disk.
  Holdings RestartedTwice(std::optional<int> cut, int* changes = nullptr) {
    Kill();
    disk_->Arm(cut);
    Start();
    RunFor(kSettleSeconds);
    if (changes) *changes = disk_->changes();
    return Restarted();
  }
  // Presses the path's widget and lets go a frame later, as a quick finger does, and runs until `kill_frame`, counted
  // from the frame that delivers the press; `live` is then what the running game holds. Answers whether the kill
  // comes before the release.
  bool Press(int kill_frame, Holdings& live) {
    const RewardPath& path = GetParam();
    if (path.tap.empty()) {
      disk_->Arm(cut_);
      path.press(*this);
      Step(kill_frame);
      live = Held();
      return false;
    }
    RunUntil([&] { return CanTap(path.tap); }, path.tap);
    Step(2);
    for (const Widget& widget : FindWidgets(path.tap)) {
      if (!widget.CanBePressed()) continue;
      disk_->Arm(cut_);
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
  // Presses Play in the menu with no life left, which offers lives.
  void PlayWithoutLives() {
    InMenu();
    LoseLives(player().GetLives());
    Tap("Play");
  }
  // From the menu, up to the store's sheet.
  void AskToBuyInTheShop(std::string_view id) {
    InMenu();
    Tap("ShopTab");
    RunFor(0.5);
    const std::string buy = fmt::format("{}/Buy", id);
    ScrollTo(buy);
    Tap(buy);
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

  // Whether the store answered, in the run cut short and before its death, that it was paid: then the purchase must be
  // whole after a restart.
  bool WasAnsweredPaid() const { return was_answered_paid_; }

  // The file replacements and removals since the press.
  int DiskChanges() const { return disk_->changes(); }
  // The next press dies at that change of the disk.
  void CutDiskAt(std::optional<int> change) { cut_ = change; }

 private:
  Subscription adverts_;
  Subscription answers_;
  Subscription paid_;
  bool was_answered_paid_ = false;
  std::shared_ptr<CuttableDisk> disk_ = std::make_shared<CuttableDisk>();
  std::optional<int> cut_;
};

}  // namespace brim
