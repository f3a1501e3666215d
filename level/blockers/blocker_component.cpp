/*
 * Carries a blocker from its set-up on the cells, through hits and collections, to its removal and
 * return to the pool. Hits and collections pass a killed check before they reach the family's
 * hooks, and removal is announced by a pair of events.
 */
#include "level/blockers/blocker_component.h"

#include "core/events/event_service.h"
#include "core/pools/pool_service.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"

namespace brim {
namespace {

// Adjacent takes in diagonals and the blocker's own cell: offsets (1, 1) and (0, 0) pass, (2, 0)
// does not.
bool IsWithinReach(ECollectionReach reach, Vec2Int offset) {
  switch (reach) {
    case ECollectionReach::OwnCell:
      return offset == Vec2Int(0);
    case ECollectionReach::Adjacent:
      return std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1;
    case ECollectionReach::Anywhere:
      return true;
    case ECollectionReach::None:
      break;
  }
  return false;
}

}  // namespace

void ABlockerComponent::Init(BoardController& board, const Cells& cells, const LevelCellData& data) {
  cells_ = cells;
  for (CellComponent* covered : cells_) covered->AddBlockerComponent(*this);
  board_ = board;
  OnInit(data);
  // Last, so that the pieces it has made hear of a collection before it does.
  Init(board);
}

void ABlockerComponent::Init(BoardController& board) {
  board_ = board;
  if (traits_.reach != ECollectionReach::None) Listen(events::Subscribe(this, &ABlockerComponent::OnAnyCellCollected));
}

// OnReset runs before the cells are cleared, so a family can still read them there.
void ABlockerComponent::OnRecycle() {
  tween::KillAllOf(*this);
  tween::Kill(*this);
  subscriptions_.Clear();
  is_killed_ = false;
  OnReset();
  cells_.clear();
}

bool ABlockerComponent::IsBusy() const { return is_killed_ || tween::IsRunning(*this); }

void ABlockerComponent::Hit(EHitCause cause) {
  if (!IsKilled()) OnHit(cause);
}

void ABlockerComponent::OnAnyCellCollected(const CellCollectedEvent& event) {
  // The empty check must precede cell(), which takes the front of the list.
  if (IsKilled() || cells_.empty()) return;
  if (IsWithinReach(traits_.reach, event.cell_component->GetCoordinate() - cell().GetCoordinate())) {
    OnCollection(event.item_id);
  }
}

void ABlockerComponent::MoveTo(CellComponent& destination) {
  // Leaving comes before joining, so a move to the cell it already holds ends with one
  // registration.
  for (CellComponent* left : cells_) left->RemoveBlockerComponent(*this);
  cells_ = {destination};
  destination.AddBlockerComponent(*this);
}

void ABlockerComponent::BeginKill() {
  MarkKilled();
  events::Publish(BlockerKillStartedEvent{this});
}

// The position travels by value, since the node may be back in its pool soon after.
void ABlockerComponent::CompleteKill() { events::Publish(BlockerKillCompletedEvent{node().WorldPosition(), this}); }

void ABlockerComponent::ReturnToPool() { PoolService::Instance()->Add(traits_.pool_id, *this); }

void ABlockerComponent::KillAtOnce() {
  BeginKill();
  CompleteKill();
  ReturnToPool();
}

}  // namespace brim
