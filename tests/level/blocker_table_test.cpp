// Every blocker against every cause, and against a level that is retried or left while it reacts.
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/scenes/scene_service.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "platform/tween/tween_player.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

enum Cause { kNear = 1, kFar = 2, kHammer = 4, kCannon = 8, kMagnet = 16, kRocket = 32 };
constexpr int kTools = kHammer | kCannon | kMagnet;

struct Row {
  const char* name;
  // At its weakest, so that one hit shows.
  const char* blocker;
  // The goal that counts it, if any.
  const char* goal;
  int hit_by;
  // Its cell and its goal's counter after a hit. Any other cause leaves both as they were.
  const char* cell_after;
  int counted;
  const char* more_fields = "";
};

const Row kRows[] = {
    {"Wood", "Wood:1", "Wood", kNear | kTools | kRocket, ".", 1},
    {"Ingot", "Ingot", "Ingot", kNear | kTools | kRocket, ".", 1},
    {"Grass", "Grass", "Grass", kTools | kRocket, ".", 1},
    {"Ice", "Ice:1", "Ice", kNear | kFar | kTools | kRocket, ".", 1},
    {"Suitcase", "Suitcase:0", "Suitcase", kNear | kTools | kRocket, ".", 1},
    {"SuitcaseOfAnotherKind", "Suitcase:3", "Suitcase", kTools | kRocket, ".", 1},
    {"Safe", "Safe:0:10", "Safe", kNear | kTools | kRocket, ".", 1},
    {"Mailbox", "Mailbox", "Mailbox", kNear | kTools | kRocket, "Mailbox", 1},
    {"Firework", "Firework:1", "Firework", kNear | kTools, ".", 1},
    {"Diamond", "Diamond:1", "Diamond", kNear | kTools | kRocket, ".", 0},
    {"CarThatAnyMergePassSendsOff", "Car:Left", "Car", kNear | kFar | kHammer | kMagnet, ".", 1},
    {"AdsLocker", "AdsLocker", "", 0, "", 0},
    {"CurrencyLocker", "CurrencyLocker:50", "", 0, "", 0},
    {"GoalLocker", "GoalLocker:500", "", 0, "", 0, R"(, "RainbowCoinCounter": 500)"},
    {"GoalLockerWithinReach", "GoalLocker:10", "", kNear | kFar, ".", 0, R"(, "RainbowCoinCounter": 500)"},
};

// The blocker stands at the far left of two rows. Collections happen in the far row, one or two cells from it.
class BlockerTable : public LevelTest, public testing::WithParamInterface<Row> {
 protected:
  static constexpr Vec2Int kPlace{0, 1};

  void OpenBoard() {
    const Row& row = GetParam();
    const std::string goal = *row.goal ? fmt::format(R"("{}": 1, )", row.goal) : "";
    Open(fmt::format("{} . . . / . . . .", row.blocker),
         fmt::format(R"("LevelGoalData": {{{}"11": 999}}{})", goal, row.more_fields));
  }

  // Returns while its effects are still to come.
  void Begin(Cause cause) {
    if (cause == kNear || cause == kFar) {
      const int column = cause == kNear ? 1 : 2;
      Throw(column, "0x5");
      Hold("0x5");
      ASSERT_TRUE(player_.Throw(column));
      return;
    }
    if (cause == kHammer) return UsePowerUp(EPowerUp::Hammer, kPlace);
    if (cause == kCannon) return UsePowerUp(EPowerUp::Cannon, kPlace);
    if (cause == kMagnet) return UsePowerUp(EPowerUp::Magnet, kPlace);
    for (ABlockerComponent* blocker : Place().GetBlockerComponentsClone()) blocker->TriggerByFirework();
  }

  static CellComponent& Place() { return cell(kPlace.x, kPlace.y); }

  static void ExpectCounted(int count) {
    if (!*GetParam().goal) return;
    EXPECT_THAT(Goals(), testing::HasSubstr(fmt::format("{}:{}/1", GetParam().goal, count)));
  }

  // The pooled objects in use, but for the coins that the holder deals, the sounds that ring out and the menu's map.
  static std::map<std::string_view, int> InUse() {
    std::map<std::string_view, int> counts;
    for (const auto& [id, pool] : PoolService::Instance()->GetContainers()) {
      const bool is_on_map = id >= EPoolId::DefaultLevelItem && id <= EPoolId::BonusLevelItem;
      if (id != EPoolId::Coin && id != EPoolId::Sound && !is_on_map && pool.active_count() > 0) {
        counts[ToString(id)] = pool.active_count();
      }
    }
    return counts;
  }
};

TEST_P(BlockerTable, AnswersEachCause) {
  const Row& row = GetParam();
  for (const Cause cause : {kNear, kFar, kHammer, kCannon, kMagnet, kRocket}) {
    SCOPED_TRACE(fmt::format("cause {}", static_cast<int>(cause)));
    OpenBoard();
    const std::string before = DescribeCell(Place());
    Begin(cause);
    Settle();

    const bool is_hit = (row.hit_by & cause) != 0;
    EXPECT_EQ(DescribeCell(Place()), is_hit ? row.cell_after : before) << Board();
    ExpectCounted(is_hit ? row.counted : 0);
    EXPECT_TRUE(board().IsIdle());
  }
}

TEST_P(BlockerTable, RetryingMidEffectLeavesNothingBehind) {
  OpenBoard();
  RunFor(2);
  const std::string fresh = Board();
  const auto in_use = InUse();
  const int tweens = TweenPlayer::Instance().Count();

  for (const Cause cause : {kNear, kHammer, kRocket}) {
    for (const double seconds : {0.0, 0.2, 0.4, 0.6, 0.9, 1.2, 1.6, 2.0, 2.6}) {
      SCOPED_TRACE(fmt::format("cause {}, retried after {} s", static_cast<int>(cause), seconds));
      Begin(cause);
      RunFor(seconds);
      LevelService::Instance()->Retry();
      RunFor(2);
      EXPECT_EQ(Board(), fresh);
      ExpectCounted(0);
      EXPECT_TRUE(board().IsIdle());
      EXPECT_EQ(InUse(), in_use);
      EXPECT_EQ(TweenPlayer::Instance().Count(), tweens);
    }
  }

  // The object that has been through all this works like a new one.
  Begin(kRocket);
  Settle();
  ExpectCounted((GetParam().hit_by & kRocket) != 0 ? GetParam().counted : 0);
}

TEST_P(BlockerTable, LeavingMidEffectLeavesNothingBehind) {
  for (const double seconds : {0.6, 1.0, 1.4, 2.0}) {
    SCOPED_TRACE(fmt::format("left after {} s", seconds));
    OpenBoard();
    Begin(kNear);
    RunFor(seconds);
    SceneService::Instance()->LoadScene(CommonTypes::SCENE_MENU);
    RunFor(2);
    EXPECT_THAT(InUse(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, BlockerTable, testing::ValuesIn(kRows), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace brim
