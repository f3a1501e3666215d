/*
 * Checks when a level is won, lost or still running, and what its goals count. The state tests
 * open a small level, spend its moves and read the state or the events that end it, including
 * after a held loss, a revival and a change of focus. The goal tests collect coins, or publish
 * blocker events directly, and follow the counters. They share one fixture under two names, which
 * keeps the two groups apart in the test list.
 */
#include "core/events/lives_events.h"
#include "core/levels/level_service.h"
#include "core/settings/settings_service.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_controller.h"
#include "level/goals/goal_service.h"
#include "platform/scene/scene.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

using GameStateTest = LevelTest;
using GoalTest = LevelTest;

TEST_F(GameStateTest, ChecksGoalsThenRoomThenMoves) {
  struct Case {
    // The ending is the level_status of the LevelEndEvent, and an empty one means that the level
    // goes on.
    const char *board, *fields, *stack, *ending;
  };
  // The first case fills both lanes and spends the last move, yet the goal of ten decides. The
  // second does the same without the goal, so the lack of room is named before the lack of moves.
  // Starting with zero moves never ends a level for want of moves. In the sixth case the two equal
  // coins merge and free a lane, so there is no loss.
  for (const auto& [rows, fields, stack, ending] : {
           Case{"5 .", R"("Moves": 1, "LevelGoalData": {"0": 10})", "6,0x10", "Completed"},
           Case{"5 .", R"("Moves": 1)", "0", "Failed_NotEnoughSpace"},
           Case{". .", R"("Moves": 1)", "0", "Failed_NoMovesLeft"},
           Case{". .", R"("Moves": 2)", "0", ""},
           Case{". .", R"("Moves": 0)", "0", ""},
           Case{"0 .", R"("Moves": 0)", "0", ""},
           Case{". .", R"("LevelGoalData": {})", "0", "Completed"},
       }) {
    SCOPED_TRACE(fmt::format("{} with {}", rows, fields));
    Open(rows, fields);
    EventRecorder<LevelEndEvent> ends;
    Throw(1, stack);
    RunFor(1);
    // An ending must be announced once at most, and the next line reads only the first.
    ASSERT_LE(ends.heard.size(), 1);
    EXPECT_EQ(ends.heard.empty() ? "" : ends.heard[0].level_status, ending);
  }
}

TEST_F(GameStateTest, DoesNotLoseWhileProgressIsUnderWay) {
  Open(". .", R"("Moves": 1)");
  // While the loss is held, the spent last move leaves the level Started, but a second throw is
  // still refused. Releasing the hold is enough for the loss to follow.
  board().HoldLoss();
  ASSERT_TRUE(player_.Throw(0));
  RunFor(2);
  EXPECT_EQ(State(), "Started");
  EXPECT_FALSE(player_.Throw(1));
  board().ReleaseLoss();
  Settle();
  EXPECT_EQ(State(), "Fail");
}

TEST_F(GameStateTest, ARevivedLevelIsWonByTheBoardsOwnCheck) {
  Open(". .", R"("Moves": 1, "LevelGoalData": {"0": 10})");
  EventRecorder<MoveCounterUpdatedEvent> moves;
  EventRecorder<LevelFailedEvent> failures;
  EventRecorder<AllGoalCompletedEvent> announcements;
  Throw(0, "0x5");
  manager().FailDebug();
  // One failure in all, although the only move is spent and FailDebug is called on top of that.
  EXPECT_EQ(failures.heard.size(), 1);
  const float time_spent = manager().TimeSpentInLevel();
  EXPECT_GT(time_spent, 0.35f);

  manager().Revive();
  // The counter has gone to 0 with the first throw, is raised to 5 here and drops to 4 with the
  // next one.
  events::Publish(LivesKeepPlayingGrantMoreMovesEvent{5});
  Throw(1, "0x5");
  EXPECT_EQ(State(), "Win");
  // The second five complete the goal of ten and the level is won, but after a revival no
  // announcement goes with it.
  EXPECT_TRUE(announcements.heard.empty());
  EXPECT_THAT(moves.heard, testing::ElementsAre(testing::FieldsAre(0), testing::FieldsAre(5), testing::FieldsAre(4)));
  // Time stops counting at the failure, and play after the revival adds nothing to it.
  EXPECT_EQ(manager().TimeSpentInLevel(), time_spent);
  EXPECT_EQ(SavedPlayer().level, 1);
}

TEST_F(GameStateTest, LeavingTheApplicationMarksALevelThatIsUnderWay) {
  Open(".");
  bool is_offer_open = false;
  manager().hooks().is_keep_playing_offer_open = [&] { return is_offer_open; };
  // Takes the focus away, reads the mark from the saved player and gives the focus back, which
  // must clear the mark again before the next call.
  const auto marks = [&] {
    SetFocus(false);
    const bool marked = SavedPlayer().has_quit_during_gameplay;
    SetFocus(true);
    EXPECT_FALSE(SavedPlayer().has_quit_during_gameplay);
    return marked;
  };
  EXPECT_TRUE(marks());
  manager().FailDebug();
  EXPECT_FALSE(marks());
  // The level is still failed here, so it is the open offer alone that turns the answer. It stays
  // open for the last check as well, after WinDebug.
  is_offer_open = true;
  EXPECT_TRUE(marks());
  manager().WinDebug();
  EXPECT_TRUE(marks());
}

TEST_F(GoalTest, CoinGoalsCountTheirKindAndTheRainbowGoalEveryCoinsWorth) {
  Open(". . .", R"("LevelGoalData": {"0": 10, "2": 10}, "RainbowCoinCounter": 17)");
  EventRecorder<CounterGoalUpdatedEvent> steps;
  EventRecorder<GoalCompletedEvent> completions;
  EventRecorder<AllGoalCompletedEvent> announcements;
  Throw(0, "0x12");
  // Twelve coins of kind 0 fill their goal only up to its 10, while the rainbow goal takes all
  // twelve.
  EXPECT_EQ(Goals(), "0:10/10 2:0/10 RainbowCoin:12/17");
  EXPECT_EQ(completions.heard.size(), 1);
  EXPECT_TRUE(announcements.heard.empty());

  Throw(2, "2x10");
  EXPECT_EQ(Goals(), "0:10/10 2:10/10 RainbowCoin:17/17");
  // Finds the step that reached 17. Its increase of 2 means that it started from 15.
  const auto last_rainbow_step = std::ranges::find(steps.heard, 17, &CounterGoalUpdatedEvent::counter);
  EXPECT_EQ(last_rainbow_step->increase_amount, 2);
  EXPECT_EQ(announcements.heard.size(), 1);
  EXPECT_EQ(State(), "Win");
}

// Has no behaviour of its own, since the goals below need only its pool id to tell the families
// apart.
class AnyBlocker : public ABlockerComponent {
 public:
  explicit AnyBlocker(EPoolId family) : ABlockerComponent({.pool_id = family}) {}
};

TEST_F(GoalTest, BlockerGoalsCountOnlyTheirOwnHappenings) {
  // A level file may not ask for blockers that its board lacks.
  Open(".");
  // A copy, so the goals can be replaced here without touching the level that is open.
  LevelBlueprint level = *LevelService::Instance()->GetLevelBlueprint();
  level.level_goal_data = {{.id = -1, .amount = 1}};
  for (const GoalBlueprint& goal : SettingsService::Instance()->GetGameSettings().goal_blueprints) {
    // Coin goals are left out because no coins are collected here. Each goal added gets a target
    // of 9, far above the one event meant for it, so none is completed on the way.
    if (goal.behaviour_type != EGoalBehaviourType::CoinBehaviour) level.level_goal_data.push_back({goal.id, 9});
  }
  LevelService::Instance()->OpenLevel(level, false);

  EventRecorder<CounterGoalUpdatedEvent> steps;
  // Publishes one event and returns the names of the goals that moved, looking only at steps added
  // since. Two goals that answer the same event would show as two names run together, and none
  // gives an empty string.
  const auto counted_by = [&](const auto& event) {
    const std::size_t before = steps.heard.size();
    events::Publish(event);
    std::string names;
    for (const auto& step : steps.heard | std::views::drop(before)) {
      names += kGoalBehaviourNames.at(static_cast<int>(step.goal_behaviour->GetBlueprint().behaviour_type));
      EXPECT_EQ(step.world_position, kUp);
    }
    return names;
  };
  using enum EPoolId;
  // A Diamond and a Firework count nothing when they are removed: the goals follow the diamond's
  // pieces here and the firework's pieces through their own event below.
  for (const auto& [family, goal] : {std::pair{Wood, "Wood"},
                                     {Ice, "Ice"},
                                     {Grass, "Grass"},
                                     {Safe, "Safe"},
                                     {Suitcase, "Suitcase"},
                                     {Ingot, "Ingot"},
                                     {Car, "Car"},
                                     {DiamondPiece, "Diamond"},
                                     {Diamond, ""},
                                     {Firework, ""},
                                     {AdsLocker, ""}}) {
    auto& blocker = Scene::Instance().root().AddChild().Add<AnyBlocker>(family);
    EXPECT_EQ(counted_by(BlockerKillCompletedEvent{kUp, blocker}), goal);
  }
  EXPECT_EQ(counted_by(MailboxTriggeredEvent{.world_position = kUp}), "Mailbox");
  EXPECT_EQ(counted_by(FireworkPieceExplodedEvent{kUp}), "Firework");
  EXPECT_EQ(GoalService::Instance()->GetGoalBehaviours().size(), 10);
  Kill();
}

}  // namespace
}  // namespace brim
