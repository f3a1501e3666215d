// A rack with one rocket for each point of health. Every hit but a rocket's launches one, at a blocker if there is any
// and otherwise at a stack. The rack goes when the last has left.
#pragma once

#include "level/blockers/blocker_component.h"

namespace brim {

class FireworkPieceComponent;

class FireworkComponent final : public ABlockerComponent {
 public:
  FireworkComponent();

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause cause) override;
  Routine ThrowFireworkPiece();
  Routine KillRoutine();
  bool HaveRocketsLeft() const;
  // None when there is nothing to hit.
  CellComponent* GetTargetCellComponent() const;

  const std::vector<Node*> firework_piece_parents_;
  std::vector<Ref<FireworkPieceComponent>> firework_piece_components_;
  int health_ = 0;
  // The next to be launched.
  std::size_t firework_index_ = 0;
};

}  // namespace brim
