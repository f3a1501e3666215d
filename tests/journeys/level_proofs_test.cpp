/*
 * Opens each campaign level for which a proof is stored, plays the stored line and requires a win,
 * with some moves to spare where moves are limited. Before the throws it checks the layout of the
 * open board: cells must fit between the display and the power-up bar and stand far enough apart.
 * The number of proofs decides how many levels are tried. A separate test compares that number
 * with the campaign's own list, so a level added without a proof fails there.
 */
#include "core/levels/level_service.h"
#include "core/settings/settings_service.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/game/level_scene.h"
#include "platform/draw/screen.h"
#include "tests/support/game_test.h"
#include "tools/driver/level_report.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

// In canvas units, on a 9:16 screen: below this the numbers on the coins grow hard to read.
constexpr float kSmallestCellSpacing = 100;

Proofs StoredProofs() { return ReadProofs(std::filesystem::path(SourceFolder()) / kProofsFile); }

class LevelProofTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(LevelProofTest, TheStoredLineWinsByTouch) {
  const int level = GetParam();
  StartInLevel(level);
  const bool is_limited = !LevelService::Instance()->GetLevelBlueprint()->IsEndlessMoveCount();
  // Every cell shows between the level's display and the power-up bar, large enough to read its coins.
  const Screen& screen = Screen::Instance();
  const BoardController& board = RunningLevel().GetBoardController();
  const Vec2 half = screen.CanvasSize() / 2.0f;
  const auto on_canvas = [&screen](Vec2Int cell) { return screen.ScreenToCanvas(LevelPlayer::CellPoint(cell)); };
  float narrowest = half.x;
  for (const CellComponent* cell : board.GetCellComponents()) {
    const Vec2 point = on_canvas(cell->GetCoordinate());
    EXPECT_TRUE(std::abs(point.x) < half.x && point.y < half.y - kLevelDisplayHeight &&
                point.y > kPowerUpBarHeight - half.y)
        << "level " << level << " shows the cell " << cell->GetCoordinate().x << "," << cell->GetCoordinate().y
        << " off its place";
    const Vec2Int right = cell->GetCoordinate() + Vec2Int(1, 0);
    // Only the neighbour to the right is measured, so a pair of cells counts once and a gap in the
    // row is passed over.
    if (board.GetCellComponent(right)) narrowest = std::min(narrowest, on_canvas(right).x - point.x);
  }
  EXPECT_GE(narrowest, kSmallestCellSpacing) << "level " << level;
  Playthrough game(*this);
  game.Play(StoredProofs().at(level).line);
  ASSERT_TRUE(game.IsWon()) << "level " << level << " is not won; see scripts/solve\n" << DescribeLevel();
  EXPECT_TRUE(!is_limited || RunningLevel().GetMovesLeft() >= kMovesToSpare) << "level " << level;
}

// Range leaves out its end, hence the +1: 30 proofs give levels 1 to 30. The proofs must be
// numbered from 1 without gaps, or at(level) throws.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelProofTest, testing::Range(1, static_cast<int>(StoredProofs().size()) + 1),
                         testing::PrintToStringParamName());

TEST_F(GameTest, EveryLevelOfTheCampaignHasAProof) {
  Start();
  EXPECT_EQ(StoredProofs().size(), SettingsService::Instance()->GetFlowBlueprint().GetLevelBlueprints().size());
}

}  // namespace
}  // namespace brim
