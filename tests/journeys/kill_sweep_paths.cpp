// The ways of earning or buying something that the kill sweep cuts short: how each is reached and pressed.
#include "tests/journeys/kill_sweep.h"

namespace brim {
namespace {

// Each entry runs through all three sweep tests, and its name becomes part of the test's name, so
// names must be unique and hold only letters, digits and underscores. The initialisers must keep
// the order of the fields in RewardPath. An entry without .tap needs .press, which Press then
// calls instead. The expected holdings are not written down here: PlayUninterrupted measures them,
// so the amounts only have to make a difference that Holdings can show, unless lasts_the_level is
// set.
const RewardPath kPaths[] = {
    {.name = "SoloRaceChest",
     .prepare =
         [](KillSweep& t) {
           t.PrepareReturningPlayer(29);
           // The chest asks for a single point, while the next checkpoint asks for 5. Both of its
           // rewards must survive together: holdings with one but not the other match neither the
           // state before nor the state after, and count as lost.
           t.PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11},
                                  {"rewardType":5,"rewardAmount":1}]},{"PointsRequired":5}])",
                              "[1]");
         },
     .reach =
         [](KillSweep& t) {
           // InMenu closes whatever the start has put on the screen, so the race screen is opened
           // by hand afterwards.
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
           // Not InMenu, which would go on to close every popup. The finished race shows itself
           // after the start, and its ClaimAll button is the press.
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
           // The player is at level index 1, far below the 99 set next for the multiplier and the
           // shop. MultiplierAdvert sets the same multiplier key to 1 to get its button; here the
           // win should bring its plain coins alone.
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
    {.name = "SoloRacePoint",
     .prepare =
         [](KillSweep& t) {
           // This path has no still_claimable, so the holdings decide alone. The throw changes
           // level, coins and race points, and a restart must find all three changed or none: the
           // new level with the old points, for example, equals neither run.before nor run.done
           // and is reported as lost.
           t.PrepareReturningPlayer(29);
           t.PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11}]},
                                  {"PointsRequired":5}])",
                              "[1]");
           t.SetRemote("rv_eol_multiplier_level_appearance", "99");
           t.SetRemote("coin_on_win", "25");
         },
     .reach = [](KillSweep& t) { t.Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})"); },
     // A won level brings a point, with the level and its coins.
     .press = [](KillSweep& t) { t.Throw(0, "0"); },
     .seconds = 5,
     .counts_lives = false},
    {.name = "MultiplierAdvert",
     .prepare =
         [](KillSweep& t) {
           // The multiplier is allowed from level 1 here, so its button appears on the win screen
           // of this early level.
           t.PrepareReturningPlayer(1);
           t.SetRemote("rv_eol_multiplier_level_appearance", "1");
           t.SetRemote("iap_shop_level_appearance", "99");
           t.SetRemote("coin_on_win", "25");
           // The length is set again at every launch, through a subscription that the fixture
           // keeps, so it also holds for the starts after a kill. With one second of advert the
           // path takes 1 + 3.5 = 4.5 seconds, which must cover the advert and the reward after
           // it.
           t.ShortAdverts();
         },
     .reach =
         [](KillSweep& t) {
           // The win is part of reaching the press. PlayUninterrupted reads the state before the
           // press by a kill at this very point, so whatever the win has already put on disk
           // counts as held before, and only the advert's share is under test.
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
           // The first two taps only lead to the store's sheet. The disk is armed when
           // ConfirmPurchase is pressed, so file changes made on the way there are not counted.
           // Matching holdings are not enough here: the store must also own the pack, or the run
           // is not whole.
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
           // AskToBuyInTheShop enters by the shop's tab; this path covers the way in from the coin
           // counter, and scrolls because the pack may lie outside the visible part.
           t.InMenu();
           t.Tap("AddCoins");
           t.RunFor(1);
           const std::string buy = fmt::format("{}/Buy", kCoinPack);
           t.ScrollTo(buy);
           t.Tap(buy);
         },
     // Coins are bought again and again, so the store never holds them.
     .tap = "ConfirmPurchase"},
    {.name = "SmallBundle",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach = [](KillSweep& t) { t.AskToBuyInTheShop("com.torvexa.brimtower.small_bundle"); },
     // Coins, power-ups and an hour of unlimited lives.
     .tap = "ConfirmPurchase"},
    {.name = "RoyalBundle",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach = [](KillSweep& t) { t.AskToBuyInTheShop("com.torvexa.brimtower.royal_bundle"); },
     // It takes the starter pack off sale for good.
     .tap = "ConfirmPurchase"},
    {.name = "AdvertFreeShop",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach = [](KillSweep& t) { t.AskToBuyInTheShop(kAdvertFreeShop); },
     // Not a consumable: the store keeps it as owned.
     .tap = "ConfirmPurchase",
     .still_claimable = [](KillSweep&) { return !KillSweep::StoreOwns(kAdvertFreeShop); }},
    {.name = "LuckyLivesOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(19); },
     .reach =
         [](KillSweep& t) {
           // The first of two sessions only sets the scene: it brings the lives down, and the
           // second one shows the offer.
           t.InMenu();
           // The offer comes at the next session with one life left.
           t.LoseLives(KillSweep::player().GetLives() - 1);
           // LoseLives has saved by now, so the next session reads one life from the disk. With
           // five lives, for example, it takes 5 - 1 = 4.
           t.Quit();
           t.InMenu();
           t.RunUntil([&t] { return t.CanTap("LuckyLives/Open"); }, "the lucky lives");
           t.Tap("LuckyLives/Open");
           t.Tap("LuckyLivesOffer/Buy");
         },
     .tap = "ConfirmPurchase"},
    {.name = "GoldenPotOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(19); },
     .reach =
         [](KillSweep& t) {
           // Three spendings of 10 leave 970 of the 1000 coins that the returning player starts
           // with, and that is the amount the purchase is measured against.
           t.InMenu();
           // The pot opens at the next session after the day's third spending.
           for (int i = 0; i < 3; ++i) KillSweep::player().DecreaseCurrency(10, "test", "test");
           // Saved before the session ends, so that the spending is on disk well before the press
           // and cannot be mistaken for a loss caused by the kill.
           KillSweep::player().Save();
           t.Quit();
           t.InMenu();
           t.RunUntil([&t] { return t.CanTap("GoldenPot/Open"); }, "the golden pot");
           t.Tap("GoldenPot/Open");
           t.Tap("GoldenPotOffer/Buy");
         },
     .tap = "ConfirmPurchase"},
    {.name = "FailOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(40); },
     .reach =
         [](KillSweep& t) {
           // The level allows one move, so the single throw below uses it up without winning, and
           // the game answers with its offer.
           t.Open(". . . / . . .", R"("Moves": 1)");
           t.RunFor(0.5);
           t.Throw(0, "0");
           t.RunUntil([&t] { return t.CanTap("com.torvexa.brimtower.fail_offer/Buy"); }, "the fail offer");
           t.Tap("com.torvexa.brimtower.fail_offer/Buy");
         },
     .tap = "ConfirmPurchase",
     .counts_lives = false},
    {.name = "OutOfLivesOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(12); },
     .reach =
         [](KillSweep& t) {
           // LivesRefillForCoins starts the same way and presses the refill button; here the offer
           // paid for in the store is taken instead.
           t.PlayWithoutLives();
           t.RunUntil([&t] { return t.CanTap("com.torvexa.brimtower.out_of_lives_1/Buy"); }, "the lives offer");
           t.Tap("com.torvexa.brimtower.out_of_lives_1/Buy");
         },
     .tap = "ConfirmPurchase"},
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
           // The advert's button is itself the press, with no store sheet in between. Press waits
           // until the widget can be tapped but does not scroll, so it has to be brought into view
           // here.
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
           // The panel is opened twice in a sweep: here for the press, and again by
           // still_claimable after the restart. That second visit comes after the holdings were
           // read, so it cannot alter what is compared.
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
           // The rewards are fixed so that the second slot gives 15 minutes. The whole run is read
           // back some 8 seconds after the press, at about 892 of 900 seconds, and 14.9 minutes
           // round to 15; without the rounding in Held, two runs of slightly different length
           // would never be equal.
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
           // The second slot is reached by claiming the first, so that claim belongs to the way
           // there.
           t.Tap("Slot1/Claim");
           // Longer than the 2 seconds that DailyRewardClaim allows for the same claim, so the
           // first slot's reward is complete before the press and is part of both sides of the
           // comparison.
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
           // Written to the stored settings before the first start, so the wheel is due without
           // playing the wins.
           t.Prepare([] { StoredSettings::Instance().SetInt(WheelOfFortuneManager::GAMES_WON_COUNT_KEY, 5); });
         },
     .reach =
         [](KillSweep& t) {
           // The wheel opens by itself, and InMenu would close it, so the game is only started
           // here.
           t.Start();
           t.RunUntil(
               [] {
                 // A panel on its way out still counts as visible, hence the second check: a press
                 // on it would find nothing to spin.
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
           // One piece alone can win, so that a spin bought before a kill and drawn at the next start wins what the
           // spin of an unhurried run does.
           t.SetRemote("spinning_wheel_rewards_upgraded", R"({"spinningWheelRewards":[
               {"type":"Coins","amount":100,"chance":0},{"type":"Coins","amount":200,"chance":0},
               {"type":"Coins","amount":300,"chance":10},{"type":"Coins","amount":400,"chance":0},
               {"type":"Coins","amount":500,"chance":0},{"type":"Coins","amount":600,"chance":0},
               {"type":"Coins","amount":700,"chance":0},{"type":"Coins","amount":800,"chance":0}]})");
           // The third piece has the whole weight, 10 of 10, so the spin adds exactly 300 coins
           // whether it is drawn in the first session or after a restart.
           t.SetRemote("spinning_wheel_level_appearance", "1");
           t.SetRemote("daily_rewards_level_appearance", "99");
           t.SetRemote("iap_shop_level_appearance", "2");
         },
     .reach =
         [](KillSweep& t) {
           // The menu is cleared first, because the call below puts the panel in a queue if it
           // cannot be shown at once.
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
           // All lives are gone and saved, so the trade shows on both sides: fewer coins and more
           // lives. After a kill either both are there or neither; coins gone with still no life
           // is a loss. As a trade, it may be undone by a kill even when the running game already
           // showed it.
           t.PlayWithoutLives();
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
           // Some lives are left, unlike in PlayWithoutLives, so the refill is opened from the
           // menu's own button and not by a refused Play.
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
           // Tapping the power-up in the level brings up its purchase, whose button is the press.
           // Coins and power-ups are compared, lives are not.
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
           // The price of 100 is within the 1000 coins saved for the player. The extra move is not
           // part of Holdings, so the coins tell the two states apart: 1000 before, 900 after.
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
           // The extra stack leaves no trace in Holdings, so the states before and after may be
           // equal. With lasts_the_level a restart is never accepted as whole: the holdings must
           // be untouched, and the button must be there again when still_claimable opens the same
           // rows.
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
           // Judged like ThirdStackAdvert. The rows in reach and in still_claimable must stay the
           // same, or the check after the restart looks for the lock in another level.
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
           // The announcement comes up by itself in the level, so the path only waits for its
           // button.
           t.RunUntil([&t] { return t.CanTap("Claim"); }, "the announcement");
         },
     .tap = "Claim",
     .counts_lives = false},
    {.name = "CoinOffer",
     .prepare = [](KillSweep& t) { t.PrepareReturningPlayer(5); },
     .reach =
         [](KillSweep& t) {
           // Paid with the player's coins and not through the store, so no paid answer arrives and
           // the test of a death in the following start skips this path.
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
           // Reach sets Monday 3 March before it calls prepare, so this later call wins and the
           // path runs on Saturday 8 March.
           t.SetClock(DateTime::Utc(2025, 3, 8, 12));
           t.SetRemote("rv_eol_multiplier_level_appearance", "99");
           t.SetRemote("win_streak_event_enabled", "false");
           t.SetRemote("coins_race_bots_config", R"({"botsDistribution":[[0,0,0,0]],
               "botArchetypes":[{"copyPlayerPointMinRate":0,"copyPlayerPointMaxRate":0,"offlinePointByGame":0}],
               "afkBotNumberOfGames":{"gamesByHours":{"1":1}}})");
           // Must match the number of Win calls in reach: the second win ends the race.
           t.SetRemote("coins_race_number_of_levels", "2");
         },
     .reach =
         [](KillSweep& t) {
           // Joined from the invitation, and won in two levels against opponents that never move.
           t.Start();
           // InMenu would close the invitation, which has to be accepted first.
           t.WaitForScene("Menu");
           t.WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
           t.Tap("ClassicRaceOnboarding/Join");
           t.WaitFor<UIClassicRaceProgressionScreen>("the race screen");
           t.Tap("ClassicRaceProgression/Close");
           t.CloseEverything();
           t.Win();
           // Clears what the first win left on the screen, so that the next level can be started.
           // After the second win nothing is closed, because the race screen then holds the Claim
           // button.
           t.CloseEverything();
           t.Win();
           t.WaitFor<UIClassicRaceProgressionScreen>("the won race");
         },
     .tap = "Track1/Claim",
     .still_claimable = [](KillSweep&) { return ClassicRaceManager::Instance()->CurrentEntryIsRewardAvailable(); },
     .seconds = 2},
};

}  // namespace

// The span points into the table, which lives as long as the program. The table is filled during
// static initialisation, so no static initialiser of another file may call this; GoogleTest
// evaluates the ValuesIn argument later, when it registers the parameterised tests.
std::span<const RewardPath> RewardPaths() { return kPaths; }

}  // namespace brim
