// Level files, the deal, and the flow.
#include <climits>

#include "core/events/level_events.h"
#include "core/levels/level_reader.h"
#include "core/levels/level_service.h"
#include "core/levels/random_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/settings/settings_service.h"
#include "platform/storage/assets.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelsTest : public ServicesTest {
 protected:
  static const GameSettings& settings() { return SettingsService::Instance()->GetGameSettings(); }
  // The outer braces come from the format string, where "{{" stands for one brace, so callers pass
  // just the members. The name "x.json" is what the error tests look for.
  static LevelBlueprint Read(std::string_view members) {
    return ReadLevelBlueprint(JsonReader::Parse(fmt::format("{{{}}}", members), "x.json"), settings(), "x");
  }
};

// The upper bound is exclusive: Next(-1, 2) gives -1, 0 or 1. INT_MIN is among the seeds because
// its absolute value does not fit in an int.
TEST(SubtractiveGeneratorTest, GivesItsKnownSequenceAndStaysInRangeForAnySeed) {
  SubtractiveGenerator generator(0);
  for (const int expected : {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}) EXPECT_EQ(generator.Next(0, 100), expected);
  for (const int seed : {INT_MIN, -1, 2'000'000'000, INT_MAX}) {
    generator = SubtractiveGenerator(seed);
    for (int i = 0; i < 500; ++i) ASSERT_THAT(generator.Next(-1, 2), testing::AnyOf(-1, 0, 1)) << seed;
  }
}

TEST_F(LevelsTest, TheDealDrawsInItsFixedOrder) {
  RandomService& random = *RandomService::Instance();
  LevelBlueprint level{.holder_max_type_count = 2, .holder_max_segment_count = 4, .holder_random_item_ids = {5, 5, 1}};
  // The draws .72 .81 .76 .55 .20: two kinds, four of the third candidate, then three of the first.
  random.UpdateSeed(0);
  // For each kind the count is drawn before the candidate. The candidates without repeats are 5,
  // 1, 7. The draw .72 gives two kinds, .81 a count of 4 out of 1 to 4, and .76 the index 2, which
  // is 7. Then .55 gives a count of 3, and .20 the index 0 of the 5 and 1 that are left. Any
  // change to this order deals other stacks for the same seed.
  EXPECT_THAT(level.GetRandomStackData(random, std::vector{1, 7}), ElementsAre(7, 7, 7, 7, 5, 5, 5));

  // Out of candidates, kind 0 comes without a draw: five draws in all, and the sixth is .55.
  level = {.holder_min_type_count = 3, .holder_max_type_count = 3, .holder_random_item_ids = {3}};
  random.UpdateSeed(0);
  EXPECT_THAT(level.GetRandomStackData(random, {}), ElementsAre(3, 0, 0));
  // The five are one for the number of kinds, though it can only be 3, one count for each of the
  // three kinds, and one for the lone candidate. A range with a single value still uses up a draw.
  EXPECT_EQ(random.GetRandomInteger(0, 100), 55);
}

TEST_F(LevelsTest, ThePictureIsReadFromTheBottomLeft) {
  const LevelBlueprint level = Read(R"("LevelGoalData": {"2": 10, "Firework": 3}, "Board": [
      "Safe:1:120  Car:Left       Firework:3",
      "-           Grass+?2x3,0   Suitcase:1,4"])");
  // The last row of the picture is y = 0, and a "-" leaves a gap, so (0, 0) is missing from the
  // list. The cells go from left to right and from the bottom row up.
  EXPECT_THAT(level.cell_coordinates,
              ElementsAre(Vec2Int(1, 0), Vec2Int(2, 0), Vec2Int(0, 1), Vec2Int(1, 1), Vec2Int(2, 1)));
  // In the order in which the columns first turn up, not sorted: column 0 has no cell in the
  // bottom row and so comes last.
  EXPECT_THAT(level.GetUniqueXCoordinates(), ElementsAre(1, 2, 0));
  EXPECT_EQ(level.GetCenter(), Vec3(1, 0, 0));
  // The leftmost cell that exists in the lowest row, as the corner (0, 0) is a gap. In the same
  // way the lowest cell of column 0 is (0, 1).
  EXPECT_EQ(level.GetBottomLeftCoordinate(), Vec2Int(1, 0));
  EXPECT_EQ(level.GetMinCoordinate(0), Vec2Int(0, 1));
  EXPECT_EQ(settings().GetGoalBlueprint(level.level_goal_data[0].id)->target_id, 2);

  const auto& cells = level.level_cell_data;
  // Five cells give six entries, because the "+" in "Grass+?2x3,0" puts two on one coordinate: the
  // grass, then the coins, which the "?" hides.
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0].blocker_type, EBlockerType::Grass);
  EXPECT_TRUE(cells[1].is_hidden && cells[1].coordinate == Vec2Int(1, 0));
  // "2x3" is three coins of kind 2, and a kind without a count, like the 0, is one coin.
  EXPECT_THAT(cells[1].level_item_data, ElementsAre(FieldsAre(2, 3), FieldsAre(0, 1)));
  EXPECT_THAT(cells[2].suitcase_item_ids, ElementsAre(1, 4));
  EXPECT_EQ(std::pair(cells[3].safe_size, cells[3].safe_counter), std::pair(1, 120));
  EXPECT_EQ(cells[4].car_direction, ECarDirection::Left);
}

TEST_F(LevelsTest, AWrongLevelIsRefusedByFileAndField) {
  // The goal cases show how much a board counts as supplying. Firework:9 counts as 4, so a goal of
  // 5 is too many. A Suitcase without items counts as 0 and Suitcase:1 as 1, so a goal of 2 is too
  // many. Coins can fail by their kind, as in "12x1", or by their form, as in "1x".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("Board": ["-"])", "at least one cell"},
      {R"("Board": [". .", "."])", "Board[0]"},
      {R"("CellCoordinates": [[0, 0], [0, 0]])", "only once"},
      {R"("Board": ["12x1"])", "a known coin kind, not 12"},
      {R"("Board": ["1x"])", "a whole number in \"1x\""},
      {R"("Board": ["Wod"])", "in \"Wod\""},
      {R"("Board": ["Safe:1"])", "one more value"},
      {R"("Board": ["Grass:1"])", "fewer values"},
      {R"("Board": ["Wood:two"])", "a whole number in \"Wood:two\""},
      {R"("Board": ["Car:Up"])", "one of Forward, Backward, Left, Right"},
      {R"("Board": ["Firework:9"], "LevelGoalData": {"Firework": 5})", "the 4 Firework"},
      {R"("Board": ["Suitcase Suitcase:1"], "LevelGoalData": {"Suitcase": 2})", "the 1 Suitcase"},
      {R"("Board": [". Suitcase:1,40"])", "cell (1, 0) as SuitcaseItemIds: a known coin kind, not 40"},
      {R"("Board": ["."], "Move": 3)", "Move: expected no such field"},
      {R"("Board": ["."], "HolderMinSegmentCount": 2)", "HolderMinSegmentCount"},
      {R"("Board": ["."], "LevelGoalData": {"77": 1})", "a known goal"},
      {R"("Board": ["."], "LevelGoalData": {"0": 0})", "at least 1"},
      {R"("Board": ["Ice"], "LevelGoalData": {"Wood": 1})", "the 0 Wood"},
      {R"("Board": ["Diamond:2 Diamond"], "LevelGoalData": {"Diamond": 7})", "the 6 Diamond"},
  };
  for (const auto& [members, message] : cases) {
    // The lambda captures this copy, as a structured binding cannot be captured before C++20.
    const std::string_view text = members;
    EXPECT_THAT([&] { Read(text); }, ThrowsMessage<JsonError>(AllOf(HasSubstr("x.json"), HasSubstr(message)))) << text;
  }
}

// Reading checks the form of these values, not whether a blocker can show them. An unknown kind 40
// is refused as the second item of a suitcase in the test above, but let through here as the
// eighth.
TEST_F(LevelsTest, BlockerValuesBeyondTheirModelsAreLeftToTheBlockersRules) {
  constexpr std::string_view kLevels[] = {
      R"("RainbowCoinCounter": 5, "Board": ["Wood:5 Wood:0 Ice:40 Ice:0 Safe:0:0 Firework:9 Diamond:-1"])",
      R"("Board": ["Suitcase Suitcase:0,1,2,3,4,0,1,40"])",
      R"("Board": ["GoalLocker:6"], "RainbowCoinCounter": 5)",
      R"("Board": ["GoalLocker:6"])",
  };
  for (const std::string_view members : kLevels) EXPECT_NO_THROW(Read(members)) << members;
}

TEST_F(LevelsTest, AmbiguousGoalKindsAreRefusedByField) {
  const std::string shipped = *TryReadAsset("settings/game_settings.json");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("TargetId": 11)", R"("TargetId": 3)"},
      {R"("TargetId": 11)", R"("TargetId": 12)"},
      {R"("BehaviourType": "Car")", R"("BehaviourType": "Diamond")"},
  };
  for (const auto& [from, to] : cases) {
    std::string text = shipped;
    // Only the first match is replaced. If the shipped file no longer holds the text, spacing
    // included, find gives npos and replace throws std::out_of_range, so the case cannot pass
    // without its edit.
    text.replace(text.find(from), from.size(), to);
    EXPECT_THAT([&] { ReadGameSettings(JsonReader::Parse(text, "settings.json")); },
                ThrowsMessage<JsonError>(HasSubstr("settings.json: GoalBlueprints[")))
        << to;
  }
}

TEST_F(LevelsTest, ASavedIndexPastTheEndPlaysTheLastLevelWhichRepeats) {
  // Written before Relaunch, since the services read the save when they start.
  WritePlayerFile("player_data.json", R"({"Level": 5000})");
  Relaunch();
  LevelService& levels = *LevelService::Instance();
  const int last = levels.GetMaxLevelIndex();
  const EventRecorder<LevelStartedEvent> starts;
  const EventRecorder<LevelEndEvent> ends;
  std::string results;
  // The number of end events heard so far shows the order: the event is published before the
  // callback runs, so the loss sees 1 and the win sees 2.
  levels.OnLevelLost.Add([&] { results += fmt::format("lost after {} ", ends.heard.size()); });
  levels.OnLevelWon.Add([&] { results += fmt::format("won after {}", ends.heard.size()); });

  levels.OpenLevel(false);
  levels.Fail(EFailReason::NotEnoughSpace);
  // A loss leaves the saved index as it was, past the end. It is the win that writes the last
  // index in its place, and Retry then starts that same level again.
  EXPECT_THAT(ReadPlayerFile("player_data.json"), HasSubstr("5000"));
  levels.Complete();
  EXPECT_THAT(ReadPlayerFile("player_data.json"), HasSubstr(fmt::format(R"("Level":{},)", last)));
  levels.Retry();

  const std::string& id = levels.GetLevelBlueprint()->id;
  EXPECT_THAT(starts.heard, ElementsAre(FieldsAre(last), FieldsAre(last)));
  EXPECT_THAT(ends.heard, ElementsAre(FieldsAre(last, id, "Failed_NotEnoughSpace"), FieldsAre(last, id, "Completed")));
  EXPECT_EQ(results, "lost after 1 won after 2");
  EXPECT_EQ(levels.GetLevelBlueprints(5).size(), 1u);
}

TEST_F(LevelsTest, AStartReseedsTheDealAndAReviveDoesNot) {
  const LevelBlueprint level = Read(R"("Board": ["."], "Seed": 0)");
  LevelService::Instance()->OpenLevel(level, false);
  std::vector<int> draws;
  for (const EGameState state : {EGameState::Started, EGameState::Revive, EGameState::Started}) {
    events::Publish(GameStateUpdatedEvent{state});
    draws.push_back(RandomService::Instance()->GetRandomInteger(0, 100));
  }
  // With seed 0 the first start draws 72. The revive goes on in the same sequence with 81, and the
  // second start begins it again at 72.
  EXPECT_THAT(draws, ElementsAre(72, 81, 72));
}

TEST_F(LevelsTest, FeaturesAndHighlightsAreFoundByLevel) {
  FlowBlueprint flow{.feature_blueprints = {{.target_experience = 4}, {.target_experience = 9}}};
  // Turns a missing feature into -1, so that the table can hold plain numbers.
  const auto level_of = [](const FeatureBlueprint* feature) { return feature ? feature->target_experience : -1; };
  // A feature at the very level asked for counts as the previous one, and the next is strictly
  // later: 4 gives 4 and 9. At 9 nothing is left to come, and then the previous one is null as
  // well.
  for (const auto& [index, previous, next] : {std::array{2, -1, 4}, {4, 4, 9}, {6, 4, 9}, {9, -1, -1}}) {
    EXPECT_EQ(level_of(flow.GetPreviousFeatureBlueprint(index)), previous) << index;
    EXPECT_EQ(level_of(flow.GetNextFeatureBlueprint(index)), next) << index;
  }

  const JsonReader highlights = JsonReader::Parse(R"([
      {"TargetLevel": 3, "LayerMask": ["Cell"]}, {"TargetLevel": 4}, {"TargetLevel": 3},
      {"TargetLevel": 3, "PriorityOrder": 1, "Steps": [{"CompleteCondition": "HolderSwap"}]}])",
                                                  "highlights");
  const auto& all = flow.highlight_blueprints = highlights.List(ReadHighlightBlueprint);
  // The larger PriorityOrder goes first and equals keep their order in the file. The highlight for
  // level 4 is left out.
  EXPECT_THAT(flow.GetHighlightBlueprints(3), ElementsAre(all[3].get(), all[0].get(), all[2].get()));
  // A step with neither a condition to complete it nor leave to skip it would never end, so
  // reading refuses it.
  EXPECT_THROW(ReadHighlightBlueprint(JsonReader::Parse(R"({"TargetLevel": 1, "Steps": [{}]})", "endless")), JsonError);
}

TEST_F(LevelsTest, HighlightsThatWouldLeaveALevelStuckAreRefused) {
  constexpr std::string_view kGoesOn = R"({"TargetLevel": 2, "Steps": [{"CompleteCondition": "StackThrow"}]})";
  constexpr std::string_view kWaitsForAPowerUp = R"({"TargetLevel": 2})";
  // Of two highlights on one level, the skippable one is refused behind the one that goes on, but
  // passes once PriorityOrder 1 puts it first. A highlight without steps passes at level 2, where
  // the power-up with required_level 2 is, and is refused at levels 1 and 3, which have none.
  for (const auto& [list, is_refused] : std::initializer_list<std::pair<std::string, bool>>{
           {fmt::format("[{}]", kGoesOn), false},
           {fmt::format(R"([{}, {{"TargetLevel": 2, "PlayerCanSkip": true}}])", kGoesOn), true},
           {fmt::format(R"([{}, {{"TargetLevel": 2, "PlayerCanSkip": true, "PriorityOrder": 1}}])", kGoesOn), false},
           {fmt::format("[{}]", kWaitsForAPowerUp), false},
           {R"([{"TargetLevel": 1}])", true},
           {R"([{"TargetLevel": 3}])", true},
           {R"([{"Type": "RVThirdStackAnnounce", "TargetLevel": 5, "Steps": [{"PlayerCanSkip": true}]}])", true},
       }) {
    FlowBlueprint flow{.power_up_blueprints = {{.required_level = 2}}};
    flow.level_blueprints.resize(3);
    flow.level_blueprints[2].type = ELevelType::Bonus;
    const JsonReader highlights = JsonReader::Parse(list, "highlights");
    flow.highlight_blueprints = highlights.List(ReadHighlightBlueprint);
    if (is_refused) {
      EXPECT_THROW(CheckHighlights(highlights, flow), JsonError) << list;
    } else {
      EXPECT_NO_THROW(CheckHighlights(highlights, flow)) << list;
    }
  }
}

TEST_F(LevelsTest, AShortPriceListRepeatsItsLastPrice) {
  // Two prices for four power-ups: the third and fourth take the 200.
  ABTestManager::Instance()->local_parameters().boosters_prices = "100_200";
  SettingsService::Instance()->SetPowerUpPricesFromRemoteParameters();
  std::vector<int> prices;
  for (const auto& power_up : SettingsService::Instance()->GetFlowBlueprint().power_up_blueprints) {
    prices.push_back(power_up.product_bundle_blueprint.GetPrice());
  }
  EXPECT_THAT(prices, ElementsAre(100, 200, 200, 200));
  // An index below the range falls back to the first flow, as the same blueprint.
  EXPECT_EQ(settings().GetFlowBlueprint(-1), settings().GetFlowBlueprint(0));
}

TEST_F(LevelsTest, CoinPicturesGrowWithTheAmountAndEveryPictureExists) {
  // The amounts sit at the edges of the steps: 15 is still picture 2 and 16 is picture 3, while 50
  // is still 4 and 51 is 5.
  for (const auto& [amount, picture] : {std::pair{1, 1}, {2, 2}, {15, 2}, {16, 3}, {31, 4}, {50, 4}, {51, 5}}) {
    EXPECT_EQ(settings().GetRewardIcon(RewardType::Coins, amount).name(), fmt::format("icons/coins_{}", picture));
  }
  // A width above 0 stands for a picture that was found, and the name in the message tells which
  // one was not.
  const auto expect_exists = [](const Sprite& sprite) { EXPECT_GT(sprite.Size().x, 0) << sprite.name(); };
  for (const auto& goal : settings().goal_blueprints) expect_exists(goal.icon);
  for (const auto& reward : settings().reward_icons) std::ranges::for_each(reward.icon, expect_exists);
  for (const auto& power_up : settings().GetFlowBlueprint(0)->power_up_blueprints) expect_exists(power_up.icon);
  for (const auto& feature : settings().GetFlowBlueprint(0)->feature_blueprints) expect_exists(feature.icon);
}

}  // namespace
}  // namespace brim
