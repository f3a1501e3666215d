// The board of the running level: its cells and gates, and the turn cycle. What happens on the board becomes jobs
// (fall, merge, game-state check) that run one at a time, and only while nothing else works on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brim {

class CellComponent;
class GateComponent;
class LivesCleanupEffect;
class QueueBoardCoroutine;
class StackComponent;
struct GameStateUpdatedEvent;

using Cells = std::vector<Ref<CellComponent>>;
using Gates = std::vector<Ref<GateComponent>>;

// Its node's origin is the middle of the lowest row; columns run along x and rows along z.
class BoardController : public Component {
 public:
  BoardController();

  // Once per scene. From then on every level start builds a new board.
  void Init();

  // Each queues one job.
  void Fall();
  void Merge();
  void CheckGameState();

  // Held by whatever works on the cells. No job starts and no stack can be dragged meanwhile.
  void Lock() { ++lock_counter_; }
  void Unlock();
  bool IsLocked() const { return lock_counter_ > 0; }

  // Keeps jobs waiting without turning the player away, as a throw in flight does. In pairs.
  void HoldJobs() { ++job_holds_; }
  void ReleaseJobs();
  bool CanStartJob() const { return !IsLocked() && job_holds_ == 0; }

  // For progress on a goal that is under way but holds no lock, such as a mailbox's delivery. In pairs; the last
  // release queues a check.
  void HoldLoss() { ++loss_holds_; }
  void ReleaseLoss();
  // More is sure to happen, and another check to follow: a check made now may win the level but not lose it.
  bool IsSettling() const;
  // Nothing runs, waits or is held.
  bool IsIdle() const;

  // The transfers made since the last merge pass that moved nothing.
  int GetComboCounter() const { return combo_counter_; }
  void IncreaseComboCounter() { ++combo_counter_; }
  void ResetComboCounter() { combo_counter_ = 0; }

  Node& GetCellsParent() const { return cells_parent_; }
  // In board order: the order of the level's list of cells, on which the rules' tie-breaks depend.
  const Cells& GetCellComponents() const { return cell_components_; }
  // In the order in which the columns are first met in that list.
  const Gates& GetGateComponents() const { return gate_components_; }
  // None outside the board and in its holes.
  CellComponent* GetCellComponent(Vec2Int coordinate) const;
  // The cell that holds the stack, or none.
  CellComponent* GetCellComponent(const StackComponent& stack) const;
  Cells GetCellComponentsByXCoordinate(int x) const;
  Cells GetCellComponentsByYCoordinate(int y) const;
  // Those of the 3x3 block that exist: the cell itself, its sides, then its corners.
  Cells GetCellComponentsAround(Vec2Int coordinate) const;

 private:
  friend class GenerateBoardStrategy;

  void OnDestroy() override;
  void FallAndMerge();
  void OnBoardMerged(bool is_valid);
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void OnLivesBrimtowerDustedOff(Vec2Int coordinate);
  void StartLevel();

  Node& cells_parent_;
  LivesCleanupEffect& lives_cleanup_effect_;
  int lock_counter_ = 0;
  int job_holds_ = 0;
  int loss_holds_ = 0;
  int combo_counter_ = 0;
  Cells cell_components_;
  Gates gate_components_;
  std::shared_ptr<QueueBoardCoroutine> queue_board_coroutine_;
};

}  // namespace brim
