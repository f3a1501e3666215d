/*
 * Changes balances through the player and lives services and reads what the coin, ticket and lives
 * counters then show. A counter is added under the root, initialised, and from then on follows its
 * service without being told. Its plus button does no work itself but publishes a request, which
 * the tests catch with a recorder made before the click. The last test needs no services and
 * checks the time format alone.
 */
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/framework/counters/plain_counters.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "platform/ui/button.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

class CountersTest : public ServicesTest {
 protected:
  // The arguments go to the counter's constructor. The node under the root owns the counter, so
  // the reference holds for the length of the test.
  template <class Counter, class... Args>
  Counter& AddCounter(Args... args) {
    Counter& counter = root().AddChild().Add<Counter>(args...);
    counter.Init();
    return counter;
  }

  PlayerService& player_ = *PlayerService::Instance();
};

TEST_F(CountersTest, EveryCounterFollowsItsBalanceAndOnlyTheMenusLeadsToTheShop) {
  auto& menu = AddCounter<UICurrencyPanel>(true);
  auto& plain = AddCounter<UICurrencyPanel>();
  auto& tickets = AddCounter<UITicketPanel>();
  // The call adds to the balance, so the present one is subtracted to arrive at exactly 12,399.
  // That shows as 12.3K because the text is cut off; rounding would give 12.4K.
  player_.IncreaseCurrency(12'399 - player_.GetCurrency(), "test", "coins");
  player_.IncreaseTicket(3);
  EXPECT_EQ(menu.text(), "12.3K");
  EXPECT_EQ(plain.text(), "12.3K");
  EXPECT_EQ(tickets.text(), "3");

  EventRecorder<CoinShopRequestedEvent> requests;
  EXPECT_FALSE(plain.IsPlusShown());
  menu.node().GetInChildren<Button>()->Click();
  EXPECT_EQ(requests.heard.size(), 1u);
}

TEST_F(CountersTest, PunchesInQuickSuccessionEndAtTheUnitScale) {
  auto& coins = AddCounter<UICurrencyPanel>();
  const Node& icon = coins.GetTargetTransform();
  // Each punch starts three frames after the one before, while the icon is still enlarged. A punch
  // that took that scale as its base would leave the icon too big.
  for (int i = 0; i < 3; ++i) {
    coins.PlayPunchEffect();
    Step(3);
    EXPECT_GT(icon.WorldScale().x, 1);
  }
  RunFor(0.3);
  EXPECT_EQ(icon.WorldScale(), Vec3(1));
}

TEST_F(CountersTest, TheLivesPlusShowsOnlyWhileARefillIsOfUse) {
  auto& lives = AddCounter<UILivesPanel>();
  auto& inert = AddCounter<UILivesPanel>(false);
  // Lives are full at the start, so there is nothing to refill.
  EXPECT_FALSE(lives.IsPlusShown());

  player_.DecreaseLives("test", "lives");
  EXPECT_EQ(lives.text(), "4");
  EXPECT_FALSE(inert.IsPlusShown());
  EventRecorder<LivesRefillRequestedEvent> requests;
  lives.node().GetInChildren<Button>()->Click();
  EXPECT_EQ(requests.heard.size(), 1u);

  // One unit is a minute: after 30.5 seconds about 29.5 are left, which may show as 29 or 30.
  LivesService::Instance()->AddUnlimitedLivesTime(1, "test");
  RunFor(30.5);
  EXPECT_THAT(lives.text(), testing::AnyOf("00:29", "00:30"));
  EXPECT_EQ(lives.icon(), Sprite("icons/heart_unlimited"));
  EXPECT_FALSE(lives.IsPlusShown());

  // That makes 61.5 seconds in total, so the count of lives and the plus are back.
  RunFor(31);
  EXPECT_EQ(lives.text(), "4");
  EXPECT_EQ(lives.icon(), Sprite("icons/heart"));
  EXPECT_TRUE(lives.IsPlusShown());
}

TEST(UnlimitedLivesTime, CountsDaysAsHours) {
  // Under an hour the hours are left out. 3605 seconds are 1 hour and 5 seconds, and 88,200 are 24
  // hours and 30 minutes, with no step to days.
  EXPECT_EQ(FormatUnlimitedLivesTime(3599), "59:59");
  EXPECT_EQ(FormatUnlimitedLivesTime(3605), "01:00:05");
  EXPECT_EQ(FormatUnlimitedLivesTime(24 * 3600 + 1800), "24:30:00");
}

}  // namespace
}  // namespace brim
