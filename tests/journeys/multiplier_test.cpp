/*
 * Wins levels worth 25 coins and checks what the sweeping end-of-level multiplier then offers and
 * pays. Each test goes through Win, which listens to the analytics, notes the balance and makes
 * the winning throw. From there a test samples the offer frame by frame, or takes or declines the
 * advert and compares the balance once the next level has started with the one noted.
 */
#include "core/player/player_service.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "platform/storage/json.h"
#include "shop/multiplier/eol_multiplier.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class MultiplierJourney : public LevelTest {
 protected:
  MultiplierJourney() {
    SetRemote("rv_eol_multiplier_level_appearance", "1");
    SetRemote("coin_on_win", "25");
  }

  void Win() {
    // The goal asks for ten, and the four on the board with the six thrown below make ten, so that
    // one throw wins.
    Open("0x4 . / . .", R"("LevelGoalData": {"0": 10})");
    LocalAnalytics::Instance().sent.Add([this](std::string_view name, const std::string& json) {
      sent_.push_back(json);
      const JsonReader event = JsonReader::Parse(json, "event");
      if (name == "resource_flow" && event["currency"].String() == "coins") {
        coin_flows_.push_back(fmt::format("{} {}", event["item_type"].String(), event["amount"].Int()));
      }
      if (name == "LevelEnd_Design") coins_infos_ = event["coins_Infos"].Ints();
    });
    // Read before the winning throw, so that GainOnceMovedOn counts the whole reward.
    coins_before_ = PlayerService::Instance()->GetCurrency();
    Throw(1, "0x6");
    RunUntil([this] { return CanTap("Multiply"); }, "the multiplier");
  }
  static EolMultiplier& multiplier() { return *Scene::Instance().Find<EolMultiplier>(); }
  static int Offered() { return multiplier().CurrentMultipliedRewardValue(); }
  // The size of the set tells whether the needle moves: a held one gives a single offer in 130
  // frames, a sweeping one an offer for each zone of the dial.
  std::set<int> OffersOverASweep() {
    std::set<int> offers;
    for (int frame = 0; frame < 130; ++frame) {
      Step();
      offers.insert(Offered());
    }
    return offers;
  }
  int GainOnceMovedOn() {
    RunUntil([] { return State() == "Started"; }, "the next level");
    return PlayerService::Instance()->GetCurrency() - coins_before_;
  }

  int coins_before_ = 0;
  std::vector<std::string> sent_;
  std::vector<std::string> coin_flows_;
  std::vector<int> coins_infos_;
};

TEST_F(MultiplierJourney, AnAdvertPaysWhatTheNeedleStoppedOn) {
  Win();
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"x1.5", "x2", "x2.5", "x3"}));
  // The fraction is dropped: 25 x 1.5 is 37.5 and offers 37, 25 x 2.5 is 62.5 and offers 62.
  EXPECT_EQ(OffersOverASweep(), (std::set{37, 50, 62, 75}));
  // Seeing the second zone first means that the needle has only just entered the third when the
  // tap comes.
  RunUntil([] { return Offered() == 50; }, "the second zone");
  RunUntil([] { return Offered() == 62; }, "the third zone");
  Tap("Multiply");
  RunUntil([] { return multiplier().MultiplierTaken(); }, "the advert's reward");
  multiplier().CollectReward(false);
  EXPECT_EQ(GainOnceMovedOn(), 62);
  EXPECT_THAT(sent_, Contains(HasSubstr(R"("item_type":"end_of_level_multiplier")")));
}

TEST_F(MultiplierJourney, TheMultipliedAmountGoesWholeAsTheMultipliersFlowsInTenSteps) {
  Win();
  // The summary of the level reports the balance at the win, before any of its coins have landed.
  EXPECT_EQ(coins_infos_, (std::vector{0, 25, coins_before_}));
  RunUntil([] { return Offered() == 37; }, "the first zone");
  Tap("Multiply");
  EXPECT_EQ(GainOnceMovedOn(), 37);
  // A tenth of 37 in whole coins is 3, so nine steps carry 27 and the last carries the 10 that
  // remain.
  std::vector<std::string> steps(9, "end_of_level_multiplier 3");
  steps.push_back("end_of_level_multiplier 10");
  EXPECT_EQ(coin_flows_, steps);
}

TEST_F(MultiplierJourney, AnAbandonedAdvertHoldsTheNeedleAndDecliningPaysThePlainReward) {
  Win();
  Tap("Multiply");
  Tap("CloseAdvert");
  EXPECT_EQ(OffersOverASweep().size(), 1u);
  Tap("TakePlain");
  EXPECT_EQ(GainOnceMovedOn(), 25);
  EXPECT_THAT(sent_, Not(Contains(HasSubstr(R"("item_type":"end_of_level_multiplier")"))));
}

TEST_F(MultiplierJourney, WithoutAnAdvertTheNeedleSweepsOnUntilThereIsOne) {
  Win();
  ServiceSettings::Instance().adverts_available = false;
  Tap("Multiply");
  EXPECT_EQ(OffersOverASweep().size(), 4u);

  ServiceSettings::Instance().adverts_available = true;
  Tap("Multiply");
  // Read after the tap has stopped the needle, so it is the amount to be paid.
  const int frozen = Offered();
  EXPECT_EQ(GainOnceMovedOn(), frozen);
}

TEST_F(MultiplierJourney, AnyRemoteListMakesAWorkingDial) {
  const std::pair<const char*, std::set<int>> kCases[] = {
      {"", {25}}, {"2_oops_-1", {0, 25, 50}}, {"1_2_3_4_5_6_7", {25, 50, 75, 100, 125, 150, 175}}};
  for (const auto& [list, offers] : kCases) {
    SetRemote("rv_eol_multiplier_values", list);
    Win();
    EXPECT_EQ(OffersOverASweep(), offers) << list;
  }
  EXPECT_EQ(log_.TakeErrors("oops"), 1);
}

}  // namespace
}  // namespace brim
