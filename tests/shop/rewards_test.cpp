/*
 * Follows rewards from plain type and amount to what the player sees: their conversion into ids
 * and texts, the reward screen, the flights to the counters, and the plainer lists, bubble and
 * display. Tests of the reward screen use Present, which sets the rewards and a close action and
 * then asks the overlay manager to show the screen, and Dismiss, which taps OK and waits for it to
 * hide. The screen is one shared object, so what one Present leaves open affects the next. Flights
 * outlive the screen, and tests run on after Dismiss to watch them.
 */
#include "core/player/player_service.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/hud/game_user_interface_manager.h"
#include "level/effects/reward_particles.h"
#include "platform/draw/canvas.h"
#include "shop/rewards/granted_rewards_screen.h"
#include "shop/rewards/reward_texts.h"
#include "shop/rewards/rewards_display.h"
#include "shop/rewards/rewards_list_view.h"
#include "shop/rewards/rewards_view.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

using enum RewardType;
using testing::ElementsAre;
using testing::IsSupersetOf;

std::vector<GrantedRewardData> Granted(const std::vector<RewardInfos>& rewards) {
  return ConvertRewardsToShopRewards(rewards);
}

class RewardsTest : public LevelTest {
 protected:
  RewardsTest() { Open(". . / . ."); }

  static ShopRewardScreenView& screen() {
    return *OverlayUIManager::Instance()->GetOverlayUIOrNull<ShopRewardScreenView>();
  }
  static void Present(const std::vector<GrantedRewardData>& rewards, Action on_close = {}) {
    // The content is set before the screen is asked for, because the request may have to wait in
    // the queue behind another overlay.
    screen().SetProductData(rewards, std::move(on_close), "Reward obtained!");
    OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(&screen());
  }
  void Dismiss() {
    Tap("OK");
    // Waits for the screen alone; flights it set off can still be under way when this returns.
    RunUntil([] { return !screen().IsVisible(); }, "the reward screen to close");
  }
  static Node& AddCanvas() { return Scene::Instance().root().AddChild().Add<Canvas>(50).node(); }
};

TEST_F(RewardsTest, ConvertsEveryKindAndSkipsAnUnknownOne) {
  std::vector<std::string> lines;
  for (const GrantedRewardData& reward : Granted({{Coins, 250},
                                                  {static_cast<RewardType>(7), 1},
                                                  {Heart, 3},
                                                  {Magnet, 2},
                                                  {UnlimitedLives, 59},
                                                  {UnlimitedLives, 61},
                                                  {UnlimitedLives, 1440}})) {
    EXPECT_TRUE(reward.sprite);
    lines.push_back(reward.item_id + " " + reward.item_type_id + " " + reward.text);
  }
  // Seven rewards go in and six come out, as type 7 is skipped. Durations are given in minutes: 59
  // stays 59min, 61 becomes 1h1min, and 1440 becomes 24h, with no empty minutes and no days.
  EXPECT_THAT(lines,
              ElementsAre("coin COINS x250", "lives LIVES x3", "Magnet BOOSTER x2", "lives_infinite LIVES x59min",
                          "lives_infinite LIVES x1h1min", "lives_infinite LIVES x24h"));
  EXPECT_EQ(log_.TakeErrors("RewardType 7"), 1);
}

TEST_F(RewardsTest, MergesOnlyRewardsThatLookAlike) {
  // Sharing a type is not enough to merge: 100 and 60 coins become x160 in the place of the first,
  // while the 5 coins stay apart.
  Present(Granted({{Coins, 100}, {UnlimitedLives, 120}, {Coins, 60}, {Coins, 5}}));
  RunFor(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Reward obtained!", "x160", "x2h", "x5", "OK"));
}

TEST_F(RewardsTest, ASingleRewardShowsItsAmountFromTwoOnAndNoneShowsNothing) {
  Present(Granted({{Heart, 3}}));
  RunFor(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Reward obtained!", "3", "OK"));
  // A single reward of one and an empty list look the same here: the title and the button, with no
  // amount.
  for (const auto& rewards : {Granted({{Hammer, 1}}), Granted({})}) {
    Dismiss();
    Present(rewards);
    RunFor(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Reward obtained!", "OK"));
  }
}

TEST_F(RewardsTest, EachRewardFliesToItsOwnCounter) {
  // Counts the arrivals. All three counters return the same target node, so only the punches tell
  // them apart.
  struct Counter : IPunchable {
    void PlayPunchEffect() override { ++punches; }
    Node& GetTargetTransform() override { return RewardCurrencyParent(); }
    int punches = 0;
  } coins, lives, power_ups;
  // The targets already in place go first, so that the flights find the counters made here.
  RewardTargets::Existing()->node().Destroy();
  AddCanvas().Add<RewardTargets>(coins, lives, power_ups);

  std::vector rewards = Granted({{Coins, 1}, {Heart, 3}, {UnlimitedLives, 60}, {Shuffle, 25}, {Hammer, -1}});
  // No counter takes this item id. It is reported in the log, but still fills the sixth place.
  rewards.push_back({"Glimt", "Glimt", Sprite("icons/ticket"), 1, "x1"});
  Present(rewards);
  Dismiss();
  // Looked up before more time runs, while the flights stand where they were laid out. Six places
  // on a circle are 60 degrees apart, and this one lies at 150 degrees with a radius of 300: 300 *
  // cos 150 = -259.8 and 300 * sin 150 = 150.
  const Node& second_of_six = *RewardCurrencyParent().children().at(1);
  EXPECT_NEAR(second_of_six.WorldPosition().x, -259.8, 0.1);
  EXPECT_NEAR(second_of_six.WorldPosition().y, 150, 0.1);
  RunFor(4);
  // Punches do not simply follow the amounts: one coin gives ten, three hearts and the unlimited
  // lives give four together, and 25 Shuffle with -1 Hammer give ten.
  EXPECT_THAT((std::array{coins.punches, lives.punches, power_ups.punches}), ElementsAre(10, 4, 10));
  EXPECT_EQ(log_.TakeErrors("Reward ItemId Glimt not recognized"), 1);
  // The counters are locals that RewardTargets refers to, so the game has to end before they go
  // out of scope.
  Kill();
}

// The order of the canvas that draws the node.
int DrawOrder(const Node& node) {
  // Climbs to the nearest canvas that decides its own order. A nested canvas without an override
  // is passed over, as it is drawn in the order of the one above it.
  for (const Node* step = &node; step; step = step->parent()) {
    const Canvas* canvas = step->Get<Canvas>();
    if (canvas && (canvas->overrides_order() || canvas->IsOutermost())) return canvas->order();
  }
  // Reached only when no such canvas stands above the node.
  return 0;
}

// Collects the active nodes that carry a particle component, parents before children.
void FindFlights(const Node& node, std::vector<const Node*>& flights) {
  if (node.active_in_hierarchy() && node.Get<GenericParticleComponent>()) flights.push_back(&node);
  for (const Node* child : node.children()) FindFlights(*child, flights);
}

// As the bought wheel follows the free one's rewards: what flies to the level's bar goes under the screen that opens
// next, as the bar does, and what flies to a counter on a pop-up stays over it.
TEST_F(RewardsTest, AFlightIsDrawnWithTheScreenOfItsCounter) {
  Present(Granted({{Shuffle, 2}}));
  Dismiss();
  Present(Granted({{Coins, 5}}));
  // Long enough for the second screen to be up, short enough for the Shuffle flight to be still on
  // its way.
  RunFor(0.2);
  std::vector<const Node*> flights;
  FindFlights(Scene::Instance().root(), flights);
  ASSERT_EQ(flights.size(), 1);
  EXPECT_LT(DrawOrder(*flights.front()), DrawOrder(screen().root()));
  EXPECT_GT(DrawOrder(*flights.front()), DrawOrder(GameUserInterfaceManager::Instance()->node()));

  Node& on_pop_up = screen().root().AddChild("Counter");
  EXPECT_EQ(&RewardLayerFor(on_pop_up), &RewardCurrencyParent());
}

TEST_F(RewardsTest, EveryCloseActionRunsOnceBeforeTheHide) {
  std::string order;
  const Subscription hidden = screen().OnHideCompletedEvent.Subscribe([&] { order += "hidden "; });
  Present(Granted({{Coins, 5}}), [&] { order += "race "; });
  // Presented before the first was closed: its close action joins the earlier one instead of
  // replacing it.
  Present(Granted({{Heart, 2}}), [&] { order += "shop "; });
  // Three presses in a row, two of them straight on the handler, must still run each action only
  // once.
  screen().OnOkButtonClicked();
  Tap("OK");
  screen().OnOkButtonClicked();
  RunFor(1);
  // Shown without an action, this adds nothing but the second "hidden", so the earlier actions are
  // not kept for later showings.
  Present(Granted({{Heart, 2}}));
  Dismiss();
  EXPECT_EQ(order, "race shop hidden hidden ");
}

TEST_F(RewardsTest, BeingSuspendedNeverLeavesItStuck) {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto& rival = overlays.Add<OverlayUIScreenBase>("Rival");
  // Brings up another overlay for a second and takes it away again, as something unrelated might
  // do at any moment.
  const auto interrupt = [&] {
    overlays.TryShowOverlayUIOrAddOnQueue(&rival);
    RunFor(1);
    rival.Hide();
    RunFor(1);
  };
  int closes = 0;
  Present(Granted({{Coins, 5}}), [&] { ++closes; });
  // No time has run since Present, so this hits the screen while it is still opening; the next
  // call hits it right after OK, while it is closing.
  interrupt();
  Tap("OK");
  interrupt();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(overlays.HasAnyOverlayUIVisible());
}

TEST_F(RewardsTest, PlainScreensListRewardsAndCanBeShownAgain) {
  auto& grouped = Scene::Instance().root().AddChild().Add<GroupedGrantedRewardsScreen>();
  grouped.SetGrantedRewards(
      {{nullptr, {{nullptr, Granted({{Heart, 1}, {Heart, 2}})}, {nullptr, Granted({{Heart, 3}})}}}});
  int closes = 0;
  grouped.Closed.Add([&] { ++closes; });
  // The rewards are set once and shown twice, so a second Show must neither lose the list nor add
  // to it. Unlike on the reward screen, the hearts are not merged.
  for (int showing = 1; showing <= 2; ++showing) {
    grouped.Show();
    RunFor(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your rewards", "x1", "x2", "x3", "Continue"));
    Tap("Continue");
    RunFor(0.5);
    EXPECT_EQ(closes, showing);
  }
}

TEST_F(RewardsTest, TheBubbleStaysOnScreenAndKeepsItsFirstDeadline) {
  // Placed close to the right edge, at 440, where the bubble has to shift to keep its own edge
  // within 540.
  RewardsListView& bubble = AddRewardsBubble(AddCanvas(), BubbleSide::Above, {440, 0});
  bubble.SetRewards(std::vector<RewardInfos>{{Coins, 90}, {UnlimitedLives, 90}});
  bubble.Show(3);
  RunFor(2);
  // The bubble writes amounts without the x and leaves 90 minutes as minutes instead of turning
  // them into hours.
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"90", "90min"}));
  EXPECT_LE(bubble.node().Find("Bubble")->WorldRect().max.x, 540);
  // Asked again after 2 seconds, it keeps the first deadline of 3: it is still there at 3.3
  // seconds and gone by 3.6. A renewed deadline would have lasted until 5.
  bubble.Show(3);
  RunFor(1.3);
  EXPECT_TRUE(bubble.node().active_self());
  RunFor(0.3);
  EXPECT_FALSE(bubble.node().active_self());
}

TEST_F(RewardsTest, TheDisplayGrantsOnceAfterItsReveal) {
  const PlayerService& player = *PlayerService::Instance();
  const int before = player.GetCurrency();
  AddCanvas().Add<RewardsDisplay>();
  RewardsDisplay::Instance()->ShowRewards({{Coins, 10}, {Coins, 5}}, "Gift", "gift", ResourceFlowReason::Other);
  // The reveal is still running at 2.4 seconds, so nothing has been paid yet.
  RunFor(2.4);
  EXPECT_EQ(player.GetCurrency(), before);
  RunFor(3);
  // The three further seconds leave room for a second grant, which would show as 30 instead of 15.
  EXPECT_EQ(player.GetCurrency(), before + 15);
  EXPECT_FALSE(Sees("Gift"));
}

}  // namespace
}  // namespace brim
