/*
 * Checks a level against the game settings and reports the first fault found, or nothing. Checker
 * goes through the outline, the records on the cells, the holder's rules and the goals in that
 * order, and each check ends in Expect, which stores the fault. Later checks still run after a
 * fault but change nothing, so the order decides which one is reported.
 */
#include "core/levels/level_check.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include <fmt/format.h>

#include "core/settings/game_settings.h"

namespace brim {
namespace {

// Stands for no upper limit, both as a bound in ExpectBetween and as a supply in SupplyOf.
constexpr int kUnlimited = std::numeric_limits<int>::max();
// Far beyond any design: they only keep a slip of the keyboard from making millions of objects.
constexpr int kMaxRun = 99;
constexpr int kMaxCoordinate = 99;

// How often the blockers of one record can count toward a goal.
int SupplyOf(const LevelCellData& cell, EGoalBehaviourType goal) {
  const auto blocker = static_cast<std::size_t>(cell.blocker_type);
  // Blocker and goal are matched by name, so the two tables must spell a shared name alike;
  // otherwise the supply is 0.
  if (kBlockerTypeNames[blocker] != kGoalBehaviourNames[static_cast<std::size_t>(goal)]) return 0;
  switch (cell.blocker_type) {
    case EBlockerType::Mailbox:
      return kUnlimited;
    case EBlockerType::Firework:
      // Only as many rockets count as the model has anchors: a health of 7 supplies 4, and -1
      // supplies 0.
      return std::clamp(cell.firework_health, 0, kMaxFireworkHealth);
    case EBlockerType::Diamond:
      return std::clamp(cell.diamond_health, 0, kMaxDiamondHealth);
    case EBlockerType::Suitcase:
      // Nothing removes a suitcase without pieces.
      return cell.suitcase_item_ids.empty() ? 0 : 1;
    default:
      return 1;
  }
}

class Checker {
 public:
  Checker(const LevelBlueprint& level, const GameSettings& settings) : level_(level), settings_(settings) {}

  std::optional<LevelFault> Run() {
    CheckOutline();
    for (const LevelCellData& cell : level_.level_cell_data) CheckCell(cell);
    // Without this, faults of the holder and the goals would be reported as belonging to the last
    // cell.
    cell_ = nullptr;
    CheckHolder();
    for (const LevelGoalData& goal : level_.level_goal_data) CheckGoal(goal);
    return fault_;
  }

 private:
  template <class... Args>
  void Expect(bool holds, std::string_view field, fmt::format_string<Args...> expected, Args&&... args) {
    // The first fault stays; later ones are ignored.
    if (holds || fault_) return;
    fault_ = {std::string(field), fmt::format(expected, std::forward<Args>(args)...)};
    if (!cell_) return;
    const Vec2Int at = cell_->coordinate;
    // Names the cell, with the field moved into the text. A safe size of -1 at (2, 3) reads "for
    // cell (2, 3) as SafeSize: 0 to 99, not -1".
    fault_ = {"Board", fmt::format("for cell ({}, {}) as {}: {}", at.x, at.y, field, fault_->expected)};
  }

  void ExpectBetween(std::string_view field, int value, int min, int max) {
    // Words the fault without the huge maximum. The check below then adds nothing, because a fault
    // is already stored or the value passes both.
    if (max == kUnlimited) Expect(value >= min, field, "at least {}, not {}", min, value);
    Expect(value >= min && value <= max, field, "{} to {}, not {}", min, max, value);
  }

  void ExpectKind(std::string_view field, int kind) {
    Expect(settings_.GetItemBlueprint(kind) != nullptr, field, "a known coin kind, not {}", kind);
  }

  void CheckOutline() {
    const auto& cells = level_.cell_coordinates;
    Expect(!cells.empty(), "Board", "at least one cell");
    for (const Vec2Int cell : cells) {
      for (const int along : {cell.x, cell.y}) ExpectBetween("CellCoordinates", along, -kMaxCoordinate, kMaxCoordinate);
      // The count includes the cell itself, so 1 means no duplicate.
      Expect(std::ranges::count(cells, cell) == 1, "CellCoordinates", "the cell ({}, {}) only once", cell.x, cell.y);
    }
  }

  void CheckCell(const LevelCellData& cell) {
    // Lets Expect name this cell in any fault until Run clears it.
    cell_ = &cell;
    Expect(std::ranges::count(level_.cell_coordinates, cell.coordinate) > 0, "CellCoordinates", "room for what stands");
    for (const auto& [kind, count] : cell.level_item_data) {
      ExpectKind("LevelItemData", kind);
      ExpectBetween("LevelItemData", count, 1, kMaxRun);
    }

    // Healths, a safe's counter and a goal locker's number may be anything: each blocker has a rule for every value.
    using enum EBlockerType;
    switch (cell.blocker_type) {
      case CurrencyLocker:
        return ExpectBetween("LockedCellCost", cell.locked_cell_cost, 0, kUnlimited);
      case Safe:
        return ExpectBetween("SafeSize", cell.safe_size, 0, kMaxCoordinate);
      case Suitcase:
        // Ids beyond its anchors are never shown, so they need no coin kind.
        for (const int kind : cell.suitcase_item_ids | std::views::take(kMaxSuitcasePieces)) {
          ExpectKind("SuitcaseItemIds", kind);
        }
        return;
      default:
        return;
    }
  }

  void CheckHolder() {
    ExpectBetween("HolderMaxTypeCount", level_.holder_max_type_count, 0, kMaxRun);
    // The maximum is checked first because it is the bound here: with a maximum of 3, the minimum
    // may be 0 to 3.
    ExpectBetween("HolderMinTypeCount", level_.holder_min_type_count, 0, level_.holder_max_type_count);
    ExpectBetween("HolderMaxSegmentCount", level_.holder_max_segment_count, 0, kMaxRun);
    ExpectBetween("HolderMinSegmentCount", level_.holder_min_segment_count, 0, level_.holder_max_segment_count);
    ExpectBetween("HolderHiddenStackChance", level_.holder_hidden_stack_chance, 0, 100);
    for (const int kind : level_.holder_random_item_ids) ExpectKind("HolderRandomItemIds", kind);
  }

  void CheckGoal(const LevelGoalData& goal) {
    constexpr std::string_view kField = "LevelGoalData";
    const GoalBlueprint* kind = settings_.GetGoalBlueprint(goal.id);
    // Returns at once, since the checks below read the goal's blueprint.
    if (!kind) return Expect(false, kField, "a known goal, not {}", goal.id);
    const EGoalBehaviourType type = kind->behaviour_type;
    Expect(type != EGoalBehaviourType::RainbowCoinBehaviour, kField,
           "the rainbow goal to be set by RainbowCoinCounter");
    Expect(goal.amount >= 1, kField, "an amount of at least 1, not {}", goal.amount);
    // Coin goals are not measured against the blockers on the board.
    if (type == EGoalBehaviourType::CoinBehaviour) return;

    // Wider than int because unlimited supplies add up: two mailboxes already make 4294967294.
    std::int64_t supply = 0;
    for (const LevelCellData& cell : level_.level_cell_data) supply += SupplyOf(cell, type);
    // Fireworks of health 7 and 2 supply 4 + 2 = 6, so a goal of 7 is a fault.
    Expect(goal.amount <= supply, kField, "at most the {} {} that the board supplies, not {}", supply,
           kGoalBehaviourNames[static_cast<std::size_t>(type)], goal.amount);
  }

  const LevelBlueprint& level_;
  const GameSettings& settings_;
  // The record being checked, if any.
  const LevelCellData* cell_ = nullptr;
  // Empty as long as every check has held.
  std::optional<LevelFault> fault_;
};

}  // namespace

std::optional<LevelFault> CheckLevel(const LevelBlueprint& level, const GameSettings& settings) {
  return Checker(level, settings).Run();
}

}  // namespace brim
