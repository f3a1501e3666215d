/*
 * Answers questions about a level's shape and deals the holder's random stacks. The shape queries
 * mostly reduce the cell list to its two extreme corners. A deal draws the number of kinds, then a
 * run length and a kind for each, all from the caller's RandomService, so changing the order of
 * draws changes the stacks dealt.
 */
#include "core/levels/level_blueprint.h"

#include <algorithm>

#include "core/levels/random_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/base/ordered_set.h"

namespace brim {
namespace {

struct Extent {
  Vec2Int min;
  Vec2Int max;
};

Extent ExtentOf(const std::vector<Vec2Int>& cells) {
  // at() throws on an empty list, so the queries built on this need at least one cell.
  Extent extent{cells.at(0), cells.at(0)};
  for (const Vec2Int cell : cells) extent = {glm::min(extent.min, cell), glm::max(extent.max, cell)};
  return extent;
}

}  // namespace

int LevelBlueprint::GetWidth() const {
  const auto [min, max] = ExtentOf(cell_coordinates);
  return max.x - min.x;
}

int LevelBlueprint::GetHeight() const {
  const auto [min, max] = ExtentOf(cell_coordinates);
  return max.y - min.y;
}

Vec3 LevelBlueprint::GetCenter() const {
  const auto [min, max] = ExtentOf(cell_coordinates);
  // Columns 0 to 3 have their middle at 1.5, hence the division as float.
  return {static_cast<float>(min.x + max.x) / 2, 0, min.y};
}

std::vector<Vec2Int> LevelBlueprint::GetCoordinates(int x_coordinate) const {
  std::vector<Vec2Int> column = cell_coordinates;
  std::erase_if(column, [&](Vec2Int cell) { return cell.x != x_coordinate; });
  std::ranges::sort(column, {}, [](Vec2Int cell) { return cell.y; });
  return column;
}

// All cells of a column share x, so the extent's corners are its lowest and highest cells.
Vec2Int LevelBlueprint::GetMinCoordinate(int x_coordinate) const { return ExtentOf(GetCoordinates(x_coordinate)).min; }
Vec2Int LevelBlueprint::GetMaxCoordinate(int x_coordinate) const { return ExtentOf(GetCoordinates(x_coordinate)).max; }

Vec2Int LevelBlueprint::GetBottomLeftCoordinate() const {
  // The pair compares y first: of (3, 0), (1, 0) and (0, 1) it picks (1, 0).
  return std::ranges::min(cell_coordinates, {}, [](Vec2Int cell) { return std::pair(cell.y, cell.x); });
}

std::vector<int> LevelBlueprint::GetUniqueXCoordinates() const {
  OrderedSet<int> columns;
  for (const Vec2Int cell : cell_coordinates) columns.Add(cell.x);
  return columns.elements();
}

int LevelBlueprint::LevelRewardCurrency() const { return ABTestManager::Instance()->CoinOnWin(); }

std::vector<int> LevelBlueprint::GetRandomStackData(RandomService& random,
                                                    std::span<const int> generated_item_ids) const {
  // A kind in both lists is one candidate, so it is no likelier to be drawn.
  OrderedSet<int> candidates;
  for (const int kind : holder_random_item_ids) candidates.Add(kind);
  for (const int kind : generated_item_ids) candidates.Add(kind);

  std::vector<int> coins;
  for (int kinds = GetRandomHolderTypeCount(random); kinds > 0; --kinds) {
    const int count = GetRandomHolderSegmentCount(random);
    const int kind = GetRandomHolderItemId(random, candidates.elements());
    // Once the candidates have run out, kind 0 may come again; it then joins its own run.
    coins.insert(std::ranges::find(coins, kind), count, kind);
    // Keeps the next draw from repeating this kind. With 2 as the only candidate and two kinds to
    // deal, the draws give 2 and then 0.
    candidates.Remove(kind);
  }
  return coins;
}

std::vector<int> LevelBlueprint::GetRandomStackDataSingleColor(RandomService& random, std::span<const int> random_items,
                                                               int count) const {
  // One draw colours the whole stack, and a negative count gives an empty one.
  return std::vector<int>(std::max(count, 0), GetRandomHolderItemId(random, random_items));
}

int LevelBlueprint::GetRandomHolderTypeCount(RandomService& random) const {
  // The upper bound is exclusive, hence the + 1. A level may set 0 here, yet a stack still gets
  // one kind.
  return std::max(1, random.GetRandomInteger(holder_min_type_count, holder_max_type_count + 1));
}

int LevelBlueprint::GetRandomHolderSegmentCount(RandomService& random) const {
  return std::max(1, random.GetRandomInteger(holder_min_segment_count, holder_max_segment_count + 1));
}

int LevelBlueprint::GetRandomHolderItemId(RandomService& random, std::span<const int> random_items) const {
  return random_items.empty() ? 0 : random_items[random.GetRandomInteger(0, static_cast<int>(random_items.size()))];
}

}  // namespace brim
