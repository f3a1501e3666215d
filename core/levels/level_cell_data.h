// What stands on a cell when a level starts.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brim {

enum class EBlockerType {
  None,
  Wood,
  Ice,
  Safe,
  AdsLocker,
  CurrencyLocker,
  GoalLocker,
  Grass,
  Suitcase,
  Mailbox,
  Firework,
  Ingot,
  Car,
  Diamond,
};
inline constexpr std::array<std::string_view, 14> kBlockerTypeNames{
    "None",     "Wood",    "Ice",      "Safe",  "AdsLocker", "CurrencyLocker", "GoalLocker", "Grass",
    "Suitcase", "Mailbox", "Firework", "Ingot", "Car",       "Diamond"};

enum class ECarDirection { Forward, Backward, Left, Right };
inline constexpr std::array<std::string_view, 4> kCarDirectionNames{"Forward", "Backward", "Left", "Right"};

// What the blockers' models have room for: wood's layers, the stages of ice, and the anchors of a firework's rockets,
// a diamond's gems and a suitcase's pieces. A level may ask for more; the blocker's own rule says what it then holds.
inline constexpr int kMaxWoodHealth = 2;
inline constexpr int kMaxIceHealth = 6;
inline constexpr int kMaxFireworkHealth = 4;
inline constexpr int kMaxDiamondHealth = 4;
inline constexpr int kMaxSuitcasePieces = 6;

// `count` coins of the kind `id`.
struct LevelItemData {
  int id = 0;
  int count = 0;

  bool operator==(const LevelItemData&) const = default;
};

// A cell may have several records: their coins pile up, and each may bring a blocker.
struct LevelCellData {
  Vec2Int coordinate;
  EBlockerType blocker_type = EBlockerType::None;
  // Bottom first.
  std::vector<LevelItemData> level_item_data;
  bool is_hidden = false;
  // The safe covers `safe_size` + 1 cells a side, up and to the right of this one.
  int safe_size = 0;
  int safe_counter = 0;
  int locked_cell_cost = 0;
  int locked_cell_goal = 0;
  int wood_health = 2;
  int ice_health = 6;
  std::vector<int> suitcase_item_ids;
  int firework_health = 4;
  ECarDirection car_direction = ECarDirection::Forward;
  int diamond_health = 4;
};

}  // namespace brim
