// One level as designed: its cells and what stands on them, its goals, and the rules by which its holder deals.
// x is the column and y the row; stacks enter at a column's lowest y.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/levels/level_cell_data.h"
#include "core/pools/pool_id.h"

namespace brim {

class RandomService;

enum class ELevelType { Default, Hard, VeryHard, Bonus };
// On the level map.
enum class ELevelState { Locked, InProgress };

struct LevelGoalData {
  // Of a GoalBlueprint.
  int id = 0;
  int amount = 0;
};

struct LevelBlueprint {
  std::string id;
  int seed = 0;
  // 0 or less: no limit.
  int moves = 0;
  ELevelType type = ELevelType::Default;
  // The target of the rainbow goal; 0 or less: no such goal.
  int rainbow_coin_counter = 0;
  std::vector<LevelGoalData> level_goal_data;
  // Never empty. Their order is the board's order, which breaks ties.
  std::vector<Vec2Int> cell_coordinates;
  std::vector<LevelCellData> level_cell_data;
  // Kinds in a dealt stack, and coins of each.
  int holder_min_type_count = 1;
  int holder_max_type_count = 1;
  int holder_min_segment_count = 1;
  int holder_max_segment_count = 1;
  std::vector<int> holder_random_item_ids{0, 1, 2, 3, 4};
  bool holder_can_generate_hidden_stack = false;
  // In percent.
  int holder_hidden_stack_chance = 0;
  // When not zero, one more point of the play area that the view must include.
  Vec3 bounds_offset;
  std::string scene_name = "Game";

  // Largest less smallest, so one less than the number of columns or rows.
  int GetWidth() const;
  int GetHeight() const;
  // The middle of the lowest row, as (x, 0, y).
  Vec3 GetCenter() const;
  // A column's cells, by ascending y.
  std::vector<Vec2Int> GetCoordinates(int x_coordinate) const;
  // Both fail for a column without cells.
  Vec2Int GetMinCoordinate(int x_coordinate) const;
  Vec2Int GetMaxCoordinate(int x_coordinate) const;
  Vec2Int GetBottomLeftCoordinate() const;
  // In the order first met.
  std::vector<int> GetUniqueXCoordinates() const;

  bool IsEndlessMoveCount() const { return moves <= 0; }
  // The coins for a win: a remote setting, the same for every level.
  int LevelRewardCurrency() const;
  // The pool of its item on the level map.
  EPoolId GetPoolId() const { return EPoolId::DefaultLevelItem; }

  // The kinds of one new holder stack's coins, bottom first. `generated_item_ids` are the kinds that upgrades have
  // made.
  std::vector<int> GetRandomStackData(RandomService& random, std::span<const int> generated_item_ids) const;
  std::vector<int> GetRandomStackDataSingleColor(RandomService& random, std::span<const int> random_items,
                                                 int count) const;
  int GetRandomHolderTypeCount(RandomService& random) const;
  int GetRandomHolderSegmentCount(RandomService& random) const;
  // Kind 0, without a draw, when there are none to choose from.
  int GetRandomHolderItemId(RandomService& random, std::span<const int> random_items) const;
};

}  // namespace brim
