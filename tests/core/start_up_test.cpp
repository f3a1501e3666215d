// From the loading bar to the first scene.
#include <fstream>

#include "app/game.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/scenes/loading_manager.h"
#include "platform/services/service_settings.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

// Each Game here brings its own engine, so the tests step game_->engine() rather than the
// fixture's.
class StartUpTest : public EngineTest {
 protected:
  // The base fixture's engine is dropped before a Game is made.
  StartUpTest() { engine_.reset(); }

  // Answers the frames it took, giving up after ten seconds.
  template <class Condition>
  int StepUntil(Condition holds) {
    // The condition is checked before each frame, so one that already holds gives 0. One that
    // never holds gives 600 without failing the test, so callers judge the result themselves.
    int frames = 0;
    for (; !holds() && frames < 600; ++frames) game_->engine().Step(kFrame);
    return frames;
  }

  // Replaces any Game from before. The scene's name comes back even when the wait ran out, which
  // is how the last test sees a start that never finishes.
  std::string Start(GameOptions options = {}) {
    game_.emplace(config_, options);
    StepUntil([&] { return game_->HasStarted(); });
    return Scene::Instance().name();
  }

  std::optional<Game> game_;
};

TEST_F(StartUpTest, TheBarTakesFiveSecondsOrHalfOfThatOnceTheKitIsReady) {
  // At 60 frames a second, 300 frames are five seconds and 150 are half of that. The player
  // service appearing marks the end of the bar.
  for (const auto& [kit_ready, frames] : {std::pair{false, 300}, {true, 150}}) {
    game_.emplace(config_);
    ServiceSettings::Instance().kit_ready = kit_ready;
    EXPECT_NEAR(StepUntil([] { return PlayerService::Instance() != nullptr; }), frames, 3);
  }
}

TEST_F(StartUpTest, ANewPlayerStartsInALevelAndOneWhoKnowsTheShopInTheMenu) {
  EXPECT_EQ(Start(), "Game");
  EXPECT_TRUE(LoadingManager::Instance()->IsActive());
  // The scene is reached with the curtain still up. It has to come down within a third of a
  // second.
  EXPECT_LT(StepUntil([] { return !LoadingManager::Instance()->IsActive(); }), 20);

  for (const auto& [shop_level, scene] : {std::pair{2, "Game"}, {1, "Menu"}}) {
    game_.emplace(config_);
    // The parameter can be set only once its manager exists, and it must be set before the start
    // picks a scene.
    StepUntil([] { return ABTestManager::Instance() != nullptr; });
    ABTestManager::Instance()->local_parameters().iap_shop_level_appearance = shop_level;
    StepUntil([&] { return game_->HasStarted(); });
    EXPECT_EQ(Scene::Instance().name(), scene);
  }
}

TEST_F(StartUpTest, ALevelCanBeGivenAsText) {
  EXPECT_EQ(Start({.skip_loading = true, .level_text = R"({"Id": "first", "Board": [". ."]})"}), "Game");
  EXPECT_EQ(LevelService::Instance()->GetLevelBlueprint()->id, "first");
  game_->OpenLevelText(R"({"Id": "second", "Board": [". . ."]})");
  // A retry replays the text given last, not the one the game was started with.
  LevelService::Instance()->Retry();
  EXPECT_EQ(LevelService::Instance()->GetLevelBlueprint()->id, "second");
}

// A pool is first drawn from when its blocker or effect first appears, which may be deep in the campaign.
TEST_F(StartUpTest, EveryPoolCanHandOutAnObject) {
  Start({.skip_loading = true});
  PoolService& pools = *PoolService::Instance();
  for (const auto& [id, name] : PoolNames()) {
    SCOPED_TRACE(name);
    // Stays null if the pool throws, so the loop skips handing back and goes on to report the
    // other pools too.
    Node* node = nullptr;
    EXPECT_NO_THROW(node = &pools.GetNode(id));
    if (node) pools.Add(id, *node);
  }
  game_->engine().Step(kFrame);
}

TEST_F(StartUpTest, WrongDesignerDataKeepsTheLoadingScreenAndSaysWhy) {
  const TemporaryFolder assets;
  // The test works on a copy, because it overwrites one file and deletes another.
  std::filesystem::copy(config_.assets_folder, assets.path(), std::filesystem::copy_options::recursive);
  config_.assets_folder = assets.path();

  std::ofstream(assets.path() / "lives/lives_blueprint.json") << R"({"LivesRefillIntervalInSeconds": 0})";
  EXPECT_EQ(Start(), "Bootstrap");
  EXPECT_EQ(log_.TakeErrors("lives/lives_blueprint.json: LivesRefillIntervalInSeconds"), 1);

  std::filesystem::remove(assets.path() / "settings/game_settings.json");
  // The lives file is still wrong here, so this start has two faults in its data.
  EXPECT_EQ(Start(), "Bootstrap");
  EXPECT_GE(log_.TakeErrors("Game Settings is null!"), 1);
}

}  // namespace
}  // namespace brim
