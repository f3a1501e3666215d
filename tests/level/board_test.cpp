/*
 * Plays turns on small boards written as text and compares the text of the board that results, so
 * that a rule reads as a before and an after. Open lays out the board, Throw sends a stack up a
 * column, and the board falls, merges, collects and upgrades until it is still. Tests of pace and
 * order listen to the events and sounds along the way instead. Others end a turn by a win or a
 * retry and count what is still in use in the coin and stack pools.
 */
#include "core/events/lives_events.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/sound/sound_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "platform/time/clock.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// Only the shared behaviour: it counts its hits, and is removed when the test says so.
class PlainBlocker : public ABlockerComponent {
 public:
  explicit PlainBlocker(BlockerTraits traits) : ABlockerComponent(traits) {}
  using ABlockerComponent::BeginKill, ABlockerComponent::CompleteKill;
  int hits = 0;

 private:
  void OnHit(EHitCause) override { ++hits; }
};

// Rows are split by slashes with the far one first, while y counts from the near row, so the first
// of three rows is y = 2. A cell such as ?2x2,1x2,0x3 lists its runs from the bottom up as kind x
// count, here with three of kind 0 on top. A question mark stands for hidden coins, a dash for a
// hole and a dot for an empty cell.
class BoardTest : public LevelTest {
 protected:
  struct Turn {
    const char* name;
    const char* before;
    int column;
    const char* thrown;
    const char* after;
  };

  // Each turn gets a newly opened board, so no row depends on the one before it, and a wrong
  // result is reported by its name while the rest still run.
  void ExpectTurns(std::initializer_list<Turn> turns) {
    for (const Turn& turn : turns) {
      Open(turn.before);
      Throw(turn.column, turn.thrown);
      EXPECT_EQ(Board(), turn.after) << turn.name;
    }
  }

  // Call it after Open, because it hangs the blocker under the board that is in place at that
  // moment. With the default traits the blocker shows as Wood in the board's text.
  PlainBlocker& Block(Vec2Int coordinate, BlockerTraits traits = {.pool_id = EPoolId::Wood}) {
    CellComponent* cell = board().GetCellComponent(coordinate);
    PlainBlocker& blocker = board().node().AddChild().Add<PlainBlocker>(traits);
    blocker.Init(board(), {cell}, {});
    return blocker;
  }

  // The holder's own coins and stacks are counted too, so callers compare with an earlier count or
  // allow for them.
  static int InUse(EPoolId pool) { return PoolService::Instance()->GetContainers().at(pool).active_count(); }
};

TEST_F(BoardTest, StacksFallToTheFarEnd) {
  // In the last case the thrown 0x3 is the longer run and draws the 0x2 beside it. That empties
  // the far cell of column 0, and 1x2 moves up into it.
  ExpectTurns({
      {"in their order", ". . / 1x2 . / . . / 2x2 . / . .", 1, "9x2", "1x2 9x2 / 2x2 . / . . / . . / . ."},
      {"across a hole", ". . / - . / 2x2 . / . .", 1, "9x2", "2x2 9x2 / - . / . . / . ."},
      {"into the gap a merge leaves", "0x2 . / 1x2 . / . .", 1, "0x3", "1x2 0x5 / . . / . ."},
  });
}

TEST_F(BoardTest, EqualTopsMergeIntoTheirRoot) {
  // A pure stack is preferred as the root: a lone 0x2 takes the 0x5 that lies on 1x2. Among pure
  // stacks the longer run wins, and then the later cell. Two pure stacks in one column gather at
  // the far one even if it is shorter, so 0x3 takes the nearer 0x4.
  ExpectTurns({
      {"a small column gathers far", "0x3 / . / .", 0, "0x4", "0x7 / . / ."},
      {"but not on a mixed stack", "1x2,0x3 / . / .", 0, "0x2", "1x2 / 0x5 / ."},
      {"the longer run", "0x5 . / . .", 1, "0x2", "0x7 . / . ."},
      {"the later of equal runs", "0x3 . / . .", 1, "0x3", ". 0x6 / . ."},
      {"the pure stack", "1x2,0x5 . / . .", 1, "0x2", "1x2 0x7 / . ."},
      {"through the cell between", "0x4 . 0x2 / . . .", 1, "0x2", "0x8 . . / . . ."},
      {"not across a corner", "0x3 - / 1x2 . / . .", 1, "0x3", "0x3 - / 1x2 0x3 / . ."},
      {"what is uncovered merges next", "1x3 . 0x4 / . . .", 1, "1x2,0x2", "1x5 . 0x6 / . . ."},
      {"a hidden stack shows its next run", "?2x2,1x2,0x3 . / . .", 1, "0x2", "?2x2,1x2 0x5 / . ."},
      {"and at last all of itself", "?1x2,0x3 . / . .", 1, "0x2", "1x2 0x5 / . ."},
  });
}

TEST_F(BoardTest, TenBecomeOneOfTheNextKindWhichGoesWhereItFits) {
  // The upgrade looks first at the stack it came from, then at its neighbours, then at the longest
  // run of its kind anywhere. In the case collected in turn, 6 + 4 of kind 0 give one of kind 1,
  // which makes 1x9 ten; that gives one of kind 2, which makes 2x9 ten and leaves 3x1.
  ExpectTurns({
      {"nowhere, from a run of any length", "0x9 . / . .", 1, "0x4", "1x1 . / . ."},
      {"its own stack", "1x2,0x6 . . 1x8 / . . . .", 1, "5x2,0x4", "1x3 5x2 . 1x8 / . . . ."},
      {"the one neighbour", "1x2 0x6 . . 1x8 / . . . . .", 2, "0x4", "1x3 . . . 1x8 / . . . . ."},
      {"between two it stays, and they merge", "1x2 0x6 1x2 / . . . / . . .", 1, "0x4", ". . 1x5 / . . . / . . ."},
      {"the longest run", "1x5 . 1x4 . 0x6 .", 5, "0x4", "1x6 . 1x4 . . ."},
      {"the later of equal runs", "1x4 . 1x4 . 0x6 .", 5, "0x4", "1x4 . 1x5 . . ."},
      {"and is collected in turn", "2x9 . 1x9 . 0x6 .", 5, "0x4", "3x1 . . . . ."},
      {"the highest kind leaves nothing", "11x6 . / . .", 1, "11x4", ". . / . ."},
      {"a lone collection brings no fall", "0x10 . 1x2 . / 5x2 . . .", 3, "9x2", ". . 1x3 9x2 / 5x2 . . ."},
  });
}

TEST_F(BoardTest, AnUpgradeThatCompletesItsOwnRunWaitsForTheNextPass) {
  // The ten of kind 0 leave one of kind 1 on the 1x9 below them, which makes ten again. That
  // second run is collected only after the first pass has been announced as merged.
  Open("1x9,0x6 . / . .");
  std::vector<std::string> heard;
  Subscriptions listening;
  listening += events::Subscribe<CellCollectedEvent>(
      [&](const auto& event) { heard.push_back(fmt::format("collected {}", event.item_id)); });
  listening += events::Subscribe<BoardMergedEvent>(
      [&](const auto& event) { heard.emplace_back(event.is_valid ? "merged" : "still"); });
  Throw(1, "5x1,0x4");
  EXPECT_EQ(Board(), "2x1 5x1 / . .");
  EXPECT_THAT(heard, ElementsAre("collected 0", "merged", "collected 1", "still"));
}

// The level's list of cells is the board's order, and the rules' ties go to the later cell in it.
TEST_F(BoardTest, TheBoardsOrderBreaksTies) {
  struct Case {
    const char* name;
    const char* before;
    // Cells as [x, y] from first to last. When empty, the field is left out and the level keeps
    // its usual order, by rows.
    const char* order;
    int column;
    const char* thrown;
    const char* after;
  };
  for (const Case& c : {
           Case{"a root, by rows", ". 0x3 / . .", "", 0, "0x3", ". 0x6 / . ."},
           Case{"a root, backwards", ". 0x3 / . .", "[[1, 1], [0, 1], [1, 0], [0, 0]]", 0, "0x3", "0x6 . / . ."},
           Case{"an upgrade, by rows", "1x4 . 1x4 . 0x6 .", "", 5, "0x4", "1x4 . 1x5 . . ."},
           Case{"an upgrade, backwards", "1x4 . 1x4 . 0x6 .", "[[5, 0], [4, 0], [3, 0], [2, 0], [1, 0], [0, 0]]", 5,
                "0x4", "1x5 . 1x4 . . ."},
       }) {
    // Reversing the list moves the result to the other side: with [0, 1] after [1, 1], two equal
    // runs of three gather in column 0 and not in column 1.
    Open(c.before, *c.order ? fmt::format(R"("CellCoordinates": {})", c.order) : "");
    Throw(c.column, c.thrown);
    EXPECT_EQ(Board(), c.after) << c.name;
  }
}

TEST_F(BoardTest, OneThrowsChainCountsItsTransfersTogether) {
  Open("1x3 . 0x4 / . 0x2 . / . . .");
  EventRecorder<ComboEvent> combos;
  EventRecorder<BoardMergedEvent> passes;
  EventRecorder<CoinsEarnedEvent> earnings;
  EventRecorder<ItemCollectedEvent> coins;
  Throw(1, "1x2,0x5");
  // The runs of 4, 2 and 5 of kind 0 make eleven, which are all collected for a single upgrade.
  // With the 1x3 and the uncovered 1x2 it makes 1x6.
  EXPECT_EQ(Board(), "1x6 . . / . . . / . . .");
  EXPECT_THAT(combos.heard, ElementsAre(FieldsAre(1), FieldsAre(2)));
  EXPECT_THAT(passes.heard, ElementsAre(FieldsAre(true, _), FieldsAre(true, _), FieldsAre(false, _)));
  EXPECT_THAT(earnings.heard, ElementsAre(FieldsAre(11, _, _)));
  EXPECT_EQ(coins.heard.size(), 11);
  // The combo lasts for one throw's chain only and is back at zero once the board is still.
  EXPECT_EQ(board().GetComboCounter(), 0);
}

// One throw whose run of four joins a run of six, is collected, and sends its upgrade to the one neighbour of its
// kind: what is heard and announced, and how long after the step before.
TEST_F(BoardTest, ATurnKeepsItsPaceAndItsSounds) {
  Open(". 0x6 1x2 / . . .");
  std::vector<std::pair<std::string, double>> log;
  // Stamped with the game's clock, which moves only with the engine's steps, so the waits do not
  // depend on how fast the test runs.
  const auto note = [&log](std::string what) { log.emplace_back(std::move(what), Clock::Instance().now()); };
  Subscriptions listening;
  listening += SoundService::Instance()->played.Subscribe([&](const std::string& key) {
    if (key == "Throw" || key == "Transfer" || key == "Stack" || key == "Collect") note(key);
  });
  listening += events::Subscribe<StackThrowStartedEvent>([&](const auto&) { note("thrown"); });
  listening += events::Subscribe<StackThrowCompletedEvent>([&](const auto&) { note("landed"); });
  listening += events::Subscribe<CellCollectedEvent>([&](const auto&) { note("collected"); });
  listening += events::Subscribe<UpgradedItemGeneratedEvent>([&](const auto&) { note("upgraded"); });
  listening +=
      events::Subscribe<BoardMergedEvent>([&](const auto& event) { note(event.is_valid ? "merged" : "still"); });
  int coins = 0;
  listening += events::Subscribe<ItemCollectedEvent>([&](const auto&) {
    // The run is exactly ten coins long, so the first and the tenth mark both ends of the
    // collection.
    if (++coins == 1 || coins == 10) note(fmt::format("coin {}", coins));
  });

  // Finely stepped, so that each wait is kept to within a frame.
  constexpr double kFrame = 1.0 / 240;
  // This player steps the engine by kFrame and drives the whole turn in place of the fixture's
  // player_.
  const LevelPlayer player([&] { game().engine().Step(kFrame); });
  Hold("0x4");
  ASSERT_TRUE(player.Throw(0));
  player.Settle();
  ASSERT_EQ(Board(), ". . 1x3 / . . .");

  const std::vector<std::pair<std::string, double>> pace = {
      {"thrown", 0},
      {"Throw", 0},
      {"landed", 0.35},
      // The fall starts at the end of the landing's frame and the merge at the end of the next; the first coin takes
      // off in the frame after that, and the others follow it every 0.05 seconds.
      {"Transfer", 2 * kFrame},
      {"Transfer", 0.05},
      {"Transfer", 0.05},
      {"Transfer", 0.05},
      // The last coin's flight, then the pulse.
      {"Stack", 0.275},
      // The pulse runs down ten coins in 0.1125 seconds, and each swells and settles in 0.275.
      {"Collect", 0.3875},
      {"collected", 0},
      // The upgrade waits for the last coin to start shrinking; each shrinks in 0.125 seconds.
      {"upgraded", 0.1125},
      {"coin 1", 0.0125},
      {"coin 10", 0.1125},
      // The new coin waits 0.25 seconds and jumps for 0.25.
      {"merged", 0.375},
      {"still", kFrame},
  };
  // The loop below indexes both lists together, so a missing or an extra entry has to stop the
  // test here.
  ASSERT_EQ(log.size(), pace.size());
  for (std::size_t step = 0; step < pace.size(); ++step) {
    // Each wait is measured from the entry before it, so a small delay does not add up over the
    // turn. The tolerance of one and a half frames is 0.00625 seconds.
    const double after = step == 0 ? 0 : log[step].second - log[step - 1].second;
    EXPECT_EQ(log[step].first, pace[step].first) << step;
    EXPECT_NEAR(after, pace[step].second, 1.5 * kFrame) << log[step].first;
  }
}

TEST_F(BoardTest, NoJobStartsWhileAThrowIsInFlight) {
  Open("0x3 . / . .", R"("HolderRandomItemIds": [0])");
  EventRecorder<BoardFellEvent> falls;
  EventRecorder<StackThrowCompletedEvent> landings;
  ASSERT_TRUE(player_.Throw(1));
  // Published while the stack is still flying, this asks the board for work too early. The first
  // fall may be heard only once the landing has been.
  events::Publish(CarMovedEvent{});
  RunUntil([&] { return !falls.heard.empty(); }, "the fall");
  EXPECT_EQ(landings.heard.size(), 1);
  Settle();
  EXPECT_EQ(Board(), "0x4 . / . .");
}

TEST_F(BoardTest, ACheckInTheMiddleOfAChainDoesNotLoseTheLevel) {
  // The only move is spent by this throw. First 0x2 leaves for 0x4, and only then does the
  // uncovered 1x3 meet 1x7 to make the ten that the goal needs, so a loss declared between the two
  // merges would be wrong.
  Open("1x7 . 0x4 / . . .", R"("Moves": 1, "LevelGoalData": {"1": 10})");
  const Subscription gem_lands =
      events::Subscribe<BoardFellEvent>([](const auto&) { events::Publish(DiamondPieceJumpedEvent{}); });
  Throw(1, "1x3,0x2");
  EXPECT_EQ(State(), "Win");
}

TEST_F(BoardTest, ALockerIsAWallUntilItsRemovalHasCompleted) {
  Open(". . / 0x2 . / . . / 0x3 . / . .");
  PlainBlocker& wall = Block({0, 3});
  Throw(1, "9x2");
  // The 0x3 stops right below the wall, and the covered 0x2 neither falls nor merges with it.
  EXPECT_EQ(Board(), ". 9x2 / Wood+0x2 . / 0x3 . / . . / . .");

  // A removal that has begun still blocks: the fall asked for here is not heard until
  // CompleteKill, after which both runs reach the far end as 0x5.
  wall.BeginKill();
  EventRecorder<BoardFellEvent> falls;
  board().Fall();
  RunFor(0.5);
  EXPECT_TRUE(falls.heard.empty());
  wall.CompleteKill();
  Settle();
  EXPECT_EQ(Board(), "0x5 9x2 / . . / . . / . . / . .");
}

TEST_F(BoardTest, BlockersDrawTheMergeAndHearCollectionsWithinTheirReach) {
  Open("0x8 . . . / . . . .");
  const auto cover = [](ECollectionReach reach) {
    return BlockerTraits{
        .pool_id = EPoolId::Grass, .is_locker = false, .merge_pull = EMergePull::OwnCell, .reach = reach};
  };
  const PlainBlocker& diagonal = Block({2, 0});
  const PlainBlocker& two_away = Block({3, 1});
  const PlainBlocker& beside = Block({0, 0}, cover(ECollectionReach::OwnCell));
  const PlainBlocker& anywhere = Block({3, 0}, cover(ECollectionReach::Anywhere));
  Throw(1, "0x2");
  // By length alone the ten would gather at 0x8 in column 0. The blockers draw them to (1, 1),
  // where the upgrade to kind 1 stays.
  EXPECT_EQ(cell(1, 1).GetItemId(), 1);
  // Seen from (1, 1), the wood at (2, 0) touches by a corner and is hit, and the one at (3, 1) is
  // two cells off. The cover at (0, 0) hears only its own cell, while the one at (3, 0) hears
  // collections anywhere.
  EXPECT_THAT((std::array{diagonal.hits, two_away.hits, beside.hits, anywhere.hits}), ElementsAre(1, 0, 0, 1));
}

TEST_F(BoardTest, AnExplosionCountsItsCoinsAndTheBoardClosesUp) {
  Open("?1x2,0x3 / 2x2 / .");
  EventRecorder<ItemCollectedEvent> coins;
  const int before = InUse(EPoolId::Coin);
  cell(0, 2).Explode();
  Settle();
  EXPECT_EQ(Board(), "2x2 / . / .");
  // The two hidden coins count as well as the three on top, and all five go back to the pool.
  EXPECT_EQ(coins.heard.size(), 5);
  EXPECT_EQ(InUse(EPoolId::Coin), before - 5);
}

TEST_F(BoardTest, AWinSweepsEveryCoinBackToItsPoolUncounted) {
  Open("0x6 . ?2x2,3x3 / . . .", R"("LevelGoalData": {"0": 10})");
  EventRecorder<ItemCollectedEvent> coins;
  Throw(1, "0x4");
  // The five coins of ?2x2,3x3 must go back without being reported, which is why only the ten of
  // the winning run are heard as collected.
  RunUntil([] { return InUse(EPoolId::Coin) == 2; }, "only the holder's coins to be left");
  EXPECT_EQ(InUse(EPoolId::Stack), 2);
  EXPECT_EQ(coins.heard.size(), 10);
}

TEST_F(BoardTest, TheBroomClearsTheLowestRowsAndTheLevelIsLostAgainIfThatFreesNoLane) {
  Open("1x2 2x2 / 3x2 4x2 / 5x2 .");
  Throw(1, "6x2");
  // Expects a lost level at its start, so the second call also proves that clearing no rows lost
  // the level again.
  const auto revive = [&](int rows) {
    ASSERT_EQ(State(), "Fail");
    RunFor(1);
    OverlayUIManager::Instance()->TryHideCurrentOverlayUI();
    RunFor(0.5);
    manager().Revive();
    events::Publish(LivesKeepPlayingGrantClearRowsEvent{rows});
    Settle();
  };
  revive(0);
  // Clearing the two nearest rows leaves 1x2 2x2 at the far end and both lanes open.
  revive(2);
  EXPECT_EQ(State(), "Revive");
  Throw(0, "1x2");
  EXPECT_EQ(Board(), "1x4 2x2 / . . / . .");
}

TEST_F(BoardTest, ARetryAtAnyMomentOfATurnLeavesAFreshBoard) {
  // A single coin of kind 0 in column 2 joins 0x9 and the 0x2 on the hidden stack. Their upgrade
  // then completes 1x9, so the retries fall into flights, merges, collections and upgrades.
  const std::string fresh = "1x9 0x9 . ?2x2,0x2 / . . . .";
  Open(fresh, R"("HolderRandomItemIds": [0])");
  const int coins = InUse(EPoolId::Coin), stacks = InUse(EPoolId::Stack);
  for (int frames = 5; frames < 200; frames += 13) {
    ASSERT_TRUE(player_.Throw(2));
    Step(frames);
    // The rows granted here must not be cleared from the board that the retry builds.
    events::Publish(LivesKeepPlayingGrantClearRowsEvent{2});
    LevelService::Instance()->Retry();
    RunFor(1);
    ASSERT_TRUE(board().IsIdle()) << frames;
    ASSERT_EQ(Board(), fresh) << frames;
    ASSERT_EQ(InUse(EPoolId::Coin), coins) << frames;
    ASSERT_EQ(InUse(EPoolId::Stack), stacks) << frames;
  }
}

TEST_F(BoardTest, AGameEndsOnTheSameBoardAtAnyFrameRate) {
  const auto play_at = [&](int fps) {
    Open(". . . . / . . . . / . . . . / . . . . / . . . .",
         R"("Seed": 11, "Moves": 30, "HolderRandomItemIds": [0, 1, 2], "HolderMaxTypeCount": 2,
            "HolderMinSegmentCount": 2, "HolderMaxSegmentCount": 5)");
    EventRecorder<CellCollectedEvent> collections;
    const LevelPlayer player([&] { game().engine().Step(1.0 / fps); });
    // Each move into the first lane from a wandering start that takes the stack, until the level is over.
    for (int move = 0; State() == "Started" && move < 30; ++move) {
      // Throw answers false for a lane that does not take the stack, and the next one is tried.
      // The starts go 0, 3, 2, 1 and round again, the same at any frame rate.
      for (int lane = 0; lane < 4 && !player.Throw((move * 3 + lane) % 4); ++lane) {
      }
      player.Settle();
    }
    EXPECT_GE(collections.heard.size(), 5);
    EXPECT_EQ(State(), "Fail");
    return DescribeLevel();
  };
  // With the seed and the moves fixed, only the length of a step differs between the three games,
  // so any difference comes from work whose outcome depends on frames.
  const std::string usual = play_at(60);
  EXPECT_EQ(play_at(20), usual);
  EXPECT_EQ(play_at(144), usual);
}

}  // namespace
}  // namespace brim
