/*
 * Plays pooled effects and checks that they return to their pools, and that what hangs on them,
 * such as coins owed, an action or a listener, is settled exactly once. Each effect is taken from
 * PoolService and played, then either left to finish or cut short with RecycleAll. Rewards are
 * owed through OwedRewards before their coins fly, and are read back as the player's balance, the
 * panel's punches and the reported resource flows.
 */
#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "level/effects/board_effects.h"
#include "level/effects/reward_particles.h"
#include "platform/draw/image.h"
#include "platform/particles/particle_image.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/json.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

int Shown() { return PlayerService::Instance()->GetCurrency(); }

// Stands in for a coin counter: a punch marks a coin's arrival, and the balance noted then shows
// whether the payment came before it.
struct Panel : Component, IPunchable {
  void PlayPunchEffect() override { balances.push_back(Shown()); }
  Node& GetTargetTransform() override { return node(); }

  // The coins a counter shows at each punch.
  std::vector<int> balances;
};

class EffectsTest : public ServicesTest {
 protected:
  EffectsTest() { player_.SetCurrency(0); }

  template <class Effect>
  Effect& Take() {
    return *pools_.Get<Effect>(Effect::kPoolId);
  }
  int InUse(EPoolId id) const { return pools_.GetContainers().at(id).active_count(); }
  // The debt is recorded first and the effect gets only its id, so the amount does not depend on
  // the flight being finished.
  void PlayReward(int amount) {
    const OwedRewards::Id reward = OwedRewards::Instance()->Owe(
        OwedRewards::CoinsInSteps(amount, "end_of_level", ResourceFlowReason::Progression));
    Take<LevelRewardParticleComponent>().Play(Vec3(0), panel_, reward);
  }
  // The coins of each flow reported since the last call.
  std::vector<int> TakeFlows() { return std::exchange(flows_, {}); }

  PoolService& pools_ = *PoolService::Instance();
  PlayerService& player_ = *PlayerService::Instance();
  Panel& panel_ = root().AddChild().Add<Panel>();
  std::vector<int> flows_;
  // Declared after flows_, so it is destroyed first and its callback cannot write to a list that
  // is gone.
  Subscription flow_log_ =
      LocalAnalytics::Instance().sent.Subscribe([this](std::string_view name, const std::string& json) {
        const JsonReader flow = JsonReader::Parse(json, "flow");
        if (name == "resource_flow" && flow["item_type"].String("") == "end_of_level")
          flows_.push_back(flow["amount"].Int());
      });
};

TEST_F(EffectsTest, EveryBoardEffectGoesBackToItsOwnPoolWhenItIsOver) {
  using enum EPoolId;
  for (EPoolId id : {CollectParticle, ShuffleParticle, WoodImpactParticle, IceImpactParticle, SafeExplodeParticle,
                     SuitcasePieceExplodeParticle, ChainExplodeParticle, FireworkExplodeParticle, CellPulseParticle,
                     CarExplodeParticle, DiamondExplodeParticle, DustFX, RainbowFX, HiddenCoinRevealParticle}) {
    SCOPED_TRACE(ToString(id));
    for (int i = 0; i < 2; ++i) {
      if (id == HiddenCoinRevealParticle) {
        // One call shows two places but takes one effect, so two calls leave two in use, as with
        // the others.
        HiddenCoinRevealParticleComponent::PlayAt(std::array{kUp, kRight});
      } else {
        PlayEffect(id, kUp);
      }
    }
    RunFor(0.25);
    EXPECT_EQ(InUse(id), 2);
    RunFor(1);
    EXPECT_EQ(InUse(id), 0);
  }
}

TEST_F(EffectsTest, AnEffectTakenBackEarlyIsLeftToItsNextUser) {
  Take<DustFX>().Play();
  // Takes the effect back while it is playing. The end of that first play must not recycle the
  // effect once it has been taken again.
  pools_.RecycleAll();
  const Ref<DustFX> again = Take<DustFX>();
  RunFor(1);
  EXPECT_TRUE(again);
}

TEST_F(EffectsTest, ALevelRewardIsPaidInTenStepsAsItsCoinsArrive) {
  PlayReward(25);
  EXPECT_EQ(Shown(), 0) << "nothing is paid before the first coin lands";
  RunFor(2);
  // Nine steps pay 25 / 10 = 2 each, rounded down, and the last pays the remaining 7.
  EXPECT_THAT(panel_.balances, ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 25));
  EXPECT_THAT(TakeFlows(), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));

  panel_.balances.clear();
  PlayReward(5);
  RunFor(2);
  // Five coins make nine steps of zero and a last one of 5. The empty steps still punch the panel
  // and report their flows.
  EXPECT_THAT(panel_.balances, ElementsAre(25, 25, 25, 25, 25, 25, 25, 25, 25, 30));
  EXPECT_THAT(TakeFlows(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 5));
}

TEST_F(EffectsTest, ALevelRewardCutShortPaysTheRestAtOnceEachStepOnce) {
  PlayReward(25);
  // The limit of 600 frames ends the loop even if the coins never arrive.
  for (int frame = 0; frame < 600 && panel_.balances.size() < 4; ++frame) Step();
  ASSERT_EQ(panel_.balances.size(), 4u);
  EXPECT_THAT(TakeFlows(), ElementsAre(2, 2, 2, 2));
  pools_.RecycleAll();
  // Four steps have paid 8. Taking the effect back pays the other six in the same call, 5 x 2 + 7
  // = 17, which makes 25.
  EXPECT_THAT(TakeFlows(), ElementsAre(2, 2, 2, 2, 2, 7));
  EXPECT_EQ(Shown(), 25);

  // Taken but not played, the effect owes nothing, and the earlier reward must not be paid again.
  Take<LevelRewardParticleComponent>();
  pools_.RecycleAll();
  RunFor(2);
  EXPECT_EQ(Shown(), 25);
  EXPECT_THAT(TakeFlows(), testing::IsEmpty());
}

TEST_F(EffectsTest, ARewardOutlivesItsPanel) {
  PlayReward(25);
  // The panel_ reference is dead from here on, so only the player's balance is checked.
  panel_.node().Destroy();
  RunFor(2);
  EXPECT_EQ(Shown(), 25);
}

TEST_F(EffectsTest, HeartsRunTheirActionExactlyOnce) {
  const struct {
    int hearts;
    double flight;
    std::size_t arrivals;
  } cases[] = {{3, 2, 3}, {3, 0.1, 0}, {0, 0.1, 0}};
  // Hearts that land in time come before the action. When the flight is cut at 0.1 seconds, or
  // there are no hearts, the action still runs, with no arrivals noted.
  for (const auto& [hearts, flight, arrivals] : cases) {
    panel_.balances.clear();
    std::vector<std::size_t> arrivals_at_action;
    auto& effect = Take<HeartParticleComponent>();
    effect.OnAnimationCompleted = [&] { arrivals_at_action.push_back(panel_.balances.size()); };
    effect.Play(Vec3(0), panel_, hearts);
    RunFor(flight);
    pools_.RecycleAll();
    RunFor(2);
    EXPECT_THAT(arrivals_at_action, ElementsAre(arrivals));
  }
}

TEST_F(EffectsTest, OnlyPlayedGoalParticlesAreCountedAndTheirListenersAreForgotten) {
  const Image& icon = root().AddChild().Add<Image>(Sprite("goals/wood"));
  // An effect that was never played must not lower the counter when it goes back, or the 3
  // expected below would be too few.
  Take<GoalParticleComponent>();
  pools_.RecycleAll();

  int arrivals = 0;
  for (int round = 1; round <= 2; ++round) {
    for (int i = 0; i < 3; ++i) {
      auto& effect = Take<GoalParticleComponent>();
      // Added anew in each round. A listener kept from the first round would bring the second
      // one's total above 6.
      effect.GetParticleImage().particle_finished.Add([&] { ++arrivals; });
      effect.Play(icon);
    }
    EXPECT_EQ(GoalParticleComponent::Counter(), 3);
    RunFor(1);
    EXPECT_EQ(GoalParticleComponent::Counter(), 0);
    EXPECT_EQ(arrivals, 3 * round);
  }
}

}  // namespace
}  // namespace brim
