#include "core/levels/level_service.h"
#include "core/settings/settings_service.h"
#include "level/game/game_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/level_report.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

Proofs StoredProofs() { return ReadProofs(std::filesystem::path(SourceFolder()) / kProofsFile); }

class LevelProofTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(LevelProofTest, TheStoredLineWinsByTouch) {
  const int level = GetParam();
  StartInLevel(level);
  const bool is_limited = !LevelService::Instance()->GetLevelBlueprint()->IsEndlessMoveCount();
  Playthrough game(*this);
  game.Play(StoredProofs().at(level).line);
  ASSERT_TRUE(game.IsWon()) << "level " << level << " is not won; see scripts/solve\n" << DescribeLevel();
  EXPECT_TRUE(!is_limited || RunningLevel().GetMovesLeft() >= kMovesToSpare) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelProofTest, testing::Range(1, static_cast<int>(StoredProofs().size()) + 1),
                         testing::PrintToStringParamName());

TEST_F(GameTest, EveryLevelOfTheCampaignHasAProof) {
  Start();
  EXPECT_EQ(StoredProofs().size(), SettingsService::Instance()->GetFlowBlueprint().GetLevelBlueprints().size());
}

}  // namespace
}  // namespace brim
