/*
 * Plays one lost level against a fake session and compares the events sent, in order, with the
 * expected text; the coins spent in the summary must be those of that level's play.
 */
#include "core/analytics/analytics_service.h"

#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "platform/services/local/local_analytics.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

// Its fixed 3 moves and 12.5 seconds reappear in the summary's `moves_Infos` and `time_spent`; the
// test changes the state by hand.
struct FakeSession : Component, ILevelSession {
  EGameState GetGameState() const override { return state; }
  int GetMovesLeft() const override { return 3; }
  float TimeSpentInLevel() const override { return 12.5f; }
  void Revive() override { state = EGameState::Revive; }

  EGameState state = EGameState::Started;
};

using AnalyticsServiceTest = ServicesTest;

TEST_F(AnalyticsServiceTest, ALostLevelIsSummedUpWithTheCoinsOfItsOwnPlayOnly) {
  FakeSession& session = root().AddChild().Add<FakeSession>();
  ILevelSession::SetCurrent(session);
  PlayerService& player = *PlayerService::Instance();
  LevelService& levels = *LevelService::Instance();
  player.SetCurrency(500);
  // Spent before OpenLevel, so these 100 must not show in the summary's 30 coins spent.
  player.DecreaseCurrency(100, "before_the_start", "coins", ResourceFlowReason::Other);

  std::vector<std::string> sent;
  const Subscription watch = LocalAnalytics::Instance().sent.Subscribe([&](auto event, const auto& parameters) {
    if (event != "resource_flow") sent.push_back(fmt::format("{} {}", event, parameters));
  });
  levels.OpenLevel(/*load_scene=*/false);
  player.DecreaseCurrency(30, "locker", "coins", ResourceFlowReason::Other);
  player.IncreaseCurrency(5, "collect", "coins", ResourceFlowReason::Other);
  session.state = EGameState::Fail;
  // Comes after the state has turned to Fail: it lowers the final balance but does not add to the
  // 30.
  player.DecreaseCurrency(200, "revive", "coins", ResourceFlowReason::Other);
  levels.Fail(EFailReason::RetryLevel);

  const LevelBlueprint& level = *levels.GetLevelBlueprint();
  // In `coins_Infos`, 30 is the locker's price and 175 the balance at the end: 500 - 100 - 30 + 5
  // - 200. Doubled braces give single ones in the formatted text.
  const std::string summary =
      fmt::format(R"(LevelEnd_Design {{"level_unique_id":"{}","i_level":1,"level_Status":"Failed_RetryLevel",)"
                  R"("moves_Infos":[{},3],"coins_Infos":[30,15,175],"revives_count":0,"time_spent":12.5}})",
                  level.id, level.moves);
  EXPECT_THAT(sent, ElementsAre(R"(level_started {"level":1})",
                                R"(level_failed {"reason":"RetryLevel","completion":0.0})", summary));
}

}  // namespace
}  // namespace brim
