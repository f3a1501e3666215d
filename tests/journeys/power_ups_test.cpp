// The power-ups as a player meets them: announced, bought, aimed, cancelled and used, all by touch.
#include <fstream>
#include <iterator>
#include <map>

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/flow_blueprint.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/powerups/ui_power_up_announce_panel.h"
#include "interface/powerups/ui_power_up_offer_panel.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "platform/draw/camera.h"
#include "platform/storage/json.h"
#include "platform/tween/tween_player.h"
#include "tests/support/game_test.h"
#include "tests/support/level_test.h"
#include "tools/driver/sight.h"

namespace brim {
namespace {

// The first row written is the top one, y = 2: {0, 2} is the stack of three, {2, 2} the locker and
// {0, 0} an empty cell.
constexpr std::string_view kBoard = "0x3 1x2 CurrencyLocker:50 / . . . / . . .";

class PowerUpJourney : public LevelTest {
 protected:
  // One past the last level that unlocks something, so it opens with all four usable and no
  // announcement to claim first.
  static constexpr int kAllUnlocked = 5;

  // A flow of its own, without guidance: levels 1 to 4 each unlock a power-up, and only the shuffle is single-use.
  PowerUpJourney() {
    // The copy has to come before the configuration is pointed at it. From then on Write changes
    // only the temporary folder, never the shipped assets.
    std::filesystem::copy(config().assets_folder, assets_.path(), std::filesystem::copy_options::recursive);
    config().assets_folder = assets_.path();
    for (const char* list : {"features", "highlights", "tutorials"}) Write(fmt::format("flows/main/{}", list), "[]");
    Write("flows/main/levels", R"(["1", "2", "3", "4", "5"])");
    for (int level = 1; level <= kAllUnlocked; ++level) {
      Write(fmt::format("levels/{}", level), R"({"Board": [". ."], "LevelGoalData": {"0": 10}})");
    }
    std::string list;
    // The place in kPowerUpNames decides everything: id 2, for example, gets ProductId 2,
    // RequiredLevel 3 and IsSingleUse false. The first entry brings the opening bracket and the
    // others a comma; the closing bracket is added when the list is written.
    for (int id = 0; id < std::ssize(kPowerUpNames); ++id) {
      list += fmt::format(R"({0}{{"Type": "{1}", "Name": "{1}", "ProductId": {2}, "RequiredLevel": {3},
          "IsSingleUse": {4}, "Icon": "icons/hammer", "Description": "It helps.",
          "ProductBundleBlueprint": {{"Amount": 3, "Title": "Three", "Price": 1}}}})",
                          id == 0 ? "[" : ",", kPowerUpNames[id], id, id + 1, id == 0);
    }
    Write("flows/main/power_ups", list + "]");
    // These prices replace the Price of 1 written above, in the order shuffle, magnet, hammer,
    // cannon.
    SetRemote("boosters_prices", "225_345_285_375");
  }

  // The name is relative to the assets and has no extension. An ofstream creates no folders, so
  // the name must lie in one that the copy brought along.
  void Write(const std::string& name, std::string_view json) const {
    std::ofstream(assets_.path() / (name + ".json")) << json;
  }

  // The number counts from 1, while level_index counts from 0. The fields are extra JSON members
  // for the level.
  void OpenLevel(int number, std::string_view fields = {}) {
    options().level_index = number - 1;
    Open(kBoard, fields);
  }

  static PlayerService& player() { return *PlayerService::Instance(); }
  // Relies on the enum's values being the ProductIds written into the list of power-ups.
  static int Stock(EPowerUp type) { return player().GetProductAmount(static_cast<int>(type)); }
  static OverlayUIManager& overlays() { return *OverlayUIManager::Instance(); }
  // The board counts as highlighted while the main camera's mask leaves out the layer of the
  // cells.
  static bool IsBoardHighlighted() {
    return (CameraManager::Instance()->GetMainCamera()->mask() & MaskOf(CommonTypes::LAYER_CELL)) == 0;
  }

  // Needs at least one in stock, since without any the same tap opens the offer to buy. The half
  // second lets the highlight take hold.
  void Aim(EPowerUp type) {
    Tap(ToString(type));
    RunFor(0.5);
    EXPECT_TRUE(IsBoardHighlighted());
  }

  // Shared ending for a shot, a cancel and an interruption: after four seconds the board must be
  // idle, the main camera must show the cells again and no pop-up may be left.
  void ExpectBackInPlay() {
    RunFor(4);
    EXPECT_TRUE(board().IsIdle());
    EXPECT_FALSE(IsBoardHighlighted());
    EXPECT_FALSE(overlays().HasAnyOverlayUIVisible());
  }

  TemporaryFolder assets_;
};

TEST_F(PowerUpJourney, EachTargetedOneIsBoughtCancelledAndUsed) {
  OpenLevel(kAllUnlocked);
  for (const auto& [type, price] :
       {std::pair{EPowerUp::Magnet, 345}, {EPowerUp::Hammer, 285}, {EPowerUp::Cannon, 375}}) {
    SCOPED_TRACE(ToString(type));
    // The round before emptied the cell at {0, 2}, so each round needs the level afresh to have a
    // target there.
    LevelService::Instance()->Retry();
    // The 7 coins left over show that exactly the price was taken: the magnet turns 352 into 7.
    player().SetCurrency(price + 7);
    Tap(ToString(type));
    Tap("Purchase");
    EXPECT_EQ(SavedPlayer().currency, 7);
    EXPECT_EQ(Stock(type), 3);

    // Not even a touch on the board while the panel fades away spends one.
    Aim(type);
    // The touch on the board follows at once, with no time run between, to catch the panel while
    // it is still closing.
    Tap("Close");
    player_.TapCell({0, 2});
    ExpectBackInPlay();
    EXPECT_EQ(Stock(type), 3);
    // A panel closed without a shot is an error for the magnet and a warning for the cannon.
    EXPECT_EQ(log_.TakeErrors("[UI] magnetUsePanel.Closed"), type == EPowerUp::Magnet);
    // The bool compares as 1 or 0, so the cannon must give exactly one warning and the other two
    // none.
    EXPECT_EQ(log_.CountAt(LogLevel::Warning, "[UI] break cannonUsePanel not visible"), type == EPowerUp::Cannon);

    Aim(type);
    player_.TapCell({0, 2});
    ExpectBackInPlay();
    EXPECT_EQ(Stock(type), 2);
    EXPECT_TRUE(cell(0, 2).IsEmpty());
  }
}

TEST_F(PowerUpJourney, TheHammerWaitsForATargetAndDoesNotBuyALocker) {
  OpenLevel(kAllUnlocked);
  player().GivePowerUp(EPowerUp::Hammer, "test");
  const int coins = player().GetCurrency();
  Aim(EPowerUp::Hammer);
  // An empty cell is no target: nothing is spent and the aim stays on, which lets the next tap
  // strike without aiming again.
  player_.TapCell({0, 0});
  EXPECT_EQ(Stock(EPowerUp::Hammer), 1);
  player_.TapCell({2, 2});
  ExpectBackInPlay();
  EXPECT_EQ(Stock(EPowerUp::Hammer), 0);
  // The locker names a cost of 50, so an unchanged balance shows that the tap was taken as the
  // hammer's and not as a purchase.
  EXPECT_EQ(player().GetCurrency(), coins);
}

TEST_F(PowerUpJourney, ABusyBoardRefusesAndAnInterruptionCancels) {
  OpenLevel(kAllUnlocked);
  player().GivePowerUp(EPowerUp::Hammer, "test");
  // A locked board must keep the aim from starting at all, so no panel may open.
  board().Lock();
  Tap("Hammer");
  EXPECT_FALSE(overlays().HasAnyOverlayUIVisible());
  board().Unlock();

  Aim(EPowerUp::Hammer);
  LevelService::Instance()->Retry();
  ExpectBackInPlay();

  Aim(EPowerUp::Hammer);
  // Which bundle is offered does not matter here; the offer only has to open over the aim.
  const auto& bundle = LevelService::Instance()->GetFlowBlueprint().power_up_blueprints[0].product_bundle_blueprint;
  overlays().GetOverlayUIOrNull<UIPowerUpOfferPanel>()->Offer(bundle);
  // The panel is named because the one for aiming has a Close of its own.
  Tap("PowerUpOfferPanel/Close");
  ExpectBackInPlay();
  // Neither the retry nor the offer spent the hammer being aimed.
  EXPECT_EQ(Stock(EPowerUp::Hammer), 1);
}

TEST_F(PowerUpJourney, TheShuffleRenewsTheCurrentStackOncePerLevelAndObeysTheTutorial) {
  OpenLevel(kAllUnlocked);
  player().GivePowerUp(EPowerUp::Shuffle, "test", ResourceFlowReason::Other, 3);
  // A known stack in hand makes a change visible, and the next one is noted because the shuffle
  // must leave it alone.
  Hold("9x2");
  const std::string next = NextStack();

  TutorialStep step;
  step.disable_power_ups = true;
  // The hook returns the address of a local variable, so it is cleared again below, before the
  // step goes out of scope.
  manager().hooks().current_tutorial_step = [&step] { return &step; };
  Tap("Shuffle");
  EXPECT_EQ(CurrentStack(), "9x2");
  manager().hooks().current_tutorial_step = {};

  Tap("Shuffle");
  EXPECT_NE(CurrentStack(), "9x2");
  EXPECT_EQ(NextStack(), next);
  RunFor(2);
  // The second use in the same level is refused and costs nothing, so the stock has gone from 3 to
  // 2 only. The retry below makes the shuffle usable again.
  Tap("Shuffle");
  WaitForText("NOT READY!");
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 2);

  LevelService::Instance()->Retry();
  Tap("Shuffle");
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 1);
}

TEST_F(PowerUpJourney, APlayerShortOfCoinsGoesToTheShopAndComesBack) {
  OpenLevel(kAllUnlocked);
  Action shop_closed;
  overlays().GetOverlayUIOrNull<UIPowerUpOfferPanel>()->open_shop = [&](Action on_closed) { shop_closed = on_closed; };
  // One coin short of the shuffle's 225.
  player().SetCurrency(224);
  Tap("Shuffle");
  WaitForText("Buy 225");
  Tap("Purchase");
  RunUntil([&] { return shop_closed != nullptr; }, "the shop");
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 0);

  // Closing the shop must bring the offer back by itself. The single coin added then makes 225,
  // and the same button buys the three instead of opening the shop.
  shop_closed();
  WaitForText("Buy 225");
  player().IncreaseCurrency(1, "test", "test");
  EXPECT_FALSE(Sees("Buy 225"));
  Tap("Purchase");
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 3);
}

TEST_F(PowerUpJourney, EachAnnouncementGivesOneAndLeavesNoTween) {
  OpenLevel(1);
  Tap("Claim");
  // Hiding the panel right after the claim must neither lose the gift nor give it twice.
  overlays().GetOverlayUIOrNull<UIPowerUpAnnouncePanel>()->Hide();
  ExpectBackInPlay();
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 1);
  // Counted after one full announcement, so that the second has a baseline: a tween left running
  // would raise the count.
  const int tweens = TweenPlayer::Instance().Count();

  LevelService::Instance()->Retry();
  Tap("Claim");
  ExpectBackInPlay();
  EXPECT_EQ(Stock(EPowerUp::Shuffle), 2);
  EXPECT_EQ(TweenPlayer::Instance().Count(), tweens);
}

TEST_F(PowerUpJourney, ALockedOneRefusesAndABonusLevelHasNone) {
  OpenLevel(2);
  Tap("Claim");
  WaitForText("LEVEL 3");
  // The power-up of level 2 has just been unlocked, so only those still to come show their level.
  EXPECT_FALSE(Sees("LEVEL 2"));
  Tap("Hammer");
  WaitForText("NOT READY!");
  EXPECT_FALSE(overlays().HasAnyOverlayUIVisible());

  OpenLevel(kAllUnlocked, R"("Type": "Bonus")");
  EXPECT_EQ(PoolService::Instance()->GetContainers().at(EPoolId::PowerUpItem).active_count(), 0);
}

// The shipped flow, read against the shipped remote list and against a publisher's list in the same order.
class ShippedPowerUps : public GameTest {
 protected:
  // What the shipped file itself says of one power-up, as opposed to what the running game makes
  // of it.
  struct Designed {
    int price = 0;
    int required_level = 0;
  };
  // Reads the file apart from the game's own loading, so the two can be compared. It is keyed by
  // Type, and a repeated type would leave the map short.
  std::map<std::string, Designed> Designer() {
    std::ifstream file(config().assets_folder / "flows/main/power_ups.json");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::map<std::string, Designed> designed;
    for (const JsonReader& power_up : JsonReader::Parse(text, "power_ups").Items()) {
      designed[power_up["Type"].String()] = {power_up["ProductBundleBlueprint"]["Price"].Int(),
                                             power_up["RequiredLevel"].Int()};
    }
    return designed;
  }
  // The price in the running game, with the remote list already applied.
  static int PriceOf(EPowerUp type) {
    return LevelService::Instance()->GetFlowBlueprint().GetPowerUpBlueprint(type)->product_bundle_blueprint.GetPrice();
  }
  static float PlaceOf(std::string_view name) {
    const std::vector<Widget> found = FindWidgets(name);
    return found.empty() ? -1 : found.front().point.x;
  }
};

TEST_F(ShippedPowerUps, EachSellsAtItsOwnPriceAndTheBarUnlocksFromLeftToRight) {
  const std::map<std::string, Designed> designed = Designer();
  // Stops the test here if a power-up is missing, before the lookups with at() below could throw.
  ASSERT_EQ(designed.size(), kPowerUpNames.size());
  const auto by_unlock = [&](std::string_view left, std::string_view right) {
    return designed.at(std::string(left)).required_level < designed.at(std::string(right)).required_level;
  };

  StartInLevel(20);
  for (const auto type : {EPowerUp::Shuffle, EPowerUp::Magnet, EPowerUp::Hammer, EPowerUp::Cannon}) {
    EXPECT_EQ(PriceOf(type), designed.at(std::string(ToString(type))).price) << ToString(type);
  }
  // Going through every pair in both directions needs no sorting, and two that unlock at the same
  // level are held to no order.
  for (const std::string_view left : kPowerUpNames) {
    for (const std::string_view right : kPowerUpNames) {
      if (by_unlock(left, right)) {
        EXPECT_LT(PlaceOf(left), PlaceOf(right)) << left << " left of " << right;
      }
    }
  }
  // What the player reads on the offer, with fewer coins than any price.
  Tap("Hammer");
  WaitForText(fmt::format("Buy {}", designed.at("Hammer").price));
  // The game is closed first so that the next start reads the new list.
  Quit();

  // A publisher's list gives its prices in the order of the shipped default.
  SetRemote("boosters_prices", "10_20_30_40");
  StartInLevel(20);
  for (const auto& [type, price] :
       {std::pair{EPowerUp::Shuffle, 10}, {EPowerUp::Magnet, 20}, {EPowerUp::Hammer, 30}, {EPowerUp::Cannon, 40}}) {
    EXPECT_EQ(PriceOf(type), price) << ToString(type);
  }
}

}  // namespace
}  // namespace brim
