/*
 * Maps each blocker type that a level record can name to its pool and its component class.
 * RegisterBlockerTemplates walks the table to register the templates, and PlaceBlocker looks up
 * the same table to spawn from the matching pool, so a new row serves both. After the spawn, work
 * goes on through the base class, whose Init calls the family's own hook.
 */
#include "level/blockers/blocker_catalogue.h"

#include <algorithm>
#include <vector>

#include "core/levels/level_blueprint.h"
#include "core/pools/pool_service.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/car/car_component.h"
#include "level/blockers/diamond/diamond_component.h"
#include "level/blockers/diamond/diamond_piece_component.h"
#include "level/blockers/firework/firework_component.h"
#include "level/blockers/firework/firework_piece_component.h"
#include "level/blockers/grass/grass_component.h"
#include "level/blockers/ice/ice_component.h"
#include "level/blockers/ingot/ingot_component.h"
#include "level/blockers/lockers/ads_locker_component.h"
#include "level/blockers/lockers/currency_locker_component.h"
#include "level/blockers/lockers/goal_locker_component.h"
#include "level/blockers/mailbox/mailbox_component.h"
#include "level/blockers/safe/safe_component.h"
#include "level/blockers/suitcase/suitcase_component.h"
#include "level/blockers/wood/wood_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"

namespace brim {
namespace {

// The function pointer keeps the component class, which a plain table row could not hold
// otherwise.
struct Family {
  EBlockerType type;
  EPoolId pool_id;
  void (*register_template)(EPoolId);
};

template <class T>
constexpr Family FamilyOf(EBlockerType type, EPoolId pool_id) {
  // The lambda captures nothing, which is what lets it convert to a function pointer; the pool id
  // therefore comes in as an argument.
  return {type, pool_id, [](EPoolId id) { RegisterPoolTemplate<T>(id); }};
}

const std::vector<Family> kFamilies = {
    FamilyOf<WoodComponent>(EBlockerType::Wood, EPoolId::Wood),
    FamilyOf<IngotComponent>(EBlockerType::Ingot, EPoolId::Ingot),
    FamilyOf<GrassComponent>(EBlockerType::Grass, EPoolId::Grass),
    FamilyOf<IceComponent>(EBlockerType::Ice, EPoolId::Ice),
    FamilyOf<SuitcaseComponent>(EBlockerType::Suitcase, EPoolId::Suitcase),
    FamilyOf<SafeComponent>(EBlockerType::Safe, EPoolId::Safe),
    FamilyOf<MailboxComponent>(EBlockerType::Mailbox, EPoolId::Mailbox),
    FamilyOf<AdsLockerComponent>(EBlockerType::AdsLocker, EPoolId::AdsLocker),
    FamilyOf<CurrencyLockerComponent>(EBlockerType::CurrencyLocker, EPoolId::CurrencyLocker),
    FamilyOf<GoalLockerComponent>(EBlockerType::GoalLocker, EPoolId::GoalLocker),
    FamilyOf<FireworkComponent>(EBlockerType::Firework, EPoolId::Firework),
    FamilyOf<DiamondComponent>(EBlockerType::Diamond, EPoolId::Diamond),
    FamilyOf<CarComponent>(EBlockerType::Car, EPoolId::Car),
};

// The square of size + 1 cells a side whose lowest corner is `corner`, as far as the board has it.
Cells CoveredSquare(const BoardController& board, Vec2Int corner, int size) {
  Cells cells;
  // Both bounds are inclusive, so size 0 gives one cell and size 1 gives four. The corner is
  // visited first and so becomes the blocker's cell().
  for (int dx = 0; dx <= size; ++dx) {
    for (int dy = 0; dy <= size; ++dy) {
      if (CellComponent* cell = board.GetCellComponent(corner + Vec2Int(dx, dy))) cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace

// The pieces have no row in the table because no level record places them; they are registered by
// hand.
void RegisterBlockerTemplates() {
  for (const Family& family : kFamilies) family.register_template(family.pool_id);
  RegisterPoolTemplate<IcePieceComponent>(EPoolId::IcePiece);
  RegisterPoolTemplate<SuitcasePieceComponent>(EPoolId::SuitcasePiece);
  RegisterPoolTemplate<FireworkPieceComponent>(EPoolId::FireworkPiece);
  RegisterPoolTemplate<DiamondPieceComponent>(EPoolId::DiamondPiece);
}

void PlaceBlocker(BoardController& board, CellComponent& cell, const LevelCellData& data) {
  const auto family = std::ranges::find(kFamilies, data.blocker_type, &Family::type);
  if (family == kFamilies.end()) return;

  const bool is_safe = data.blocker_type == EBlockerType::Safe;
  // A safe can cover several cells, so it hangs under their common parent rather than under one of
  // them.
  Node& parent = is_safe ? board.GetCellsParent() : cell.node();
  // A negative size is raised to 0. At -1 the loops would not run and the blocker would be left
  // without the cell that cell() relies on.
  const Cells cells = CoveredSquare(board, cell.GetCoordinate(), is_safe ? std::max(0, data.safe_size) : 0);
  PoolService::Instance()->Spawn<ABlockerComponent>(family->pool_id, parent).Init(board, cells, data);
}

}  // namespace brim
