// A tray with one gem for each point of health. Every hit throws one onto a free cell; without one it throws nothing
// and loses nothing. The tray goes when it is empty. The goal counts the gems, not the tray.
#pragma once

#include "level/blockers/blocker_component.h"

namespace brim {

class DiamondPieceComponent;

class DiamondComponent final : public ABlockerComponent {
 public:
  DiamondComponent();

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause cause) override;
  Routine ThrowDiamondPiece();
  // The nearest free cell, each row further up counting as one step nearer; or none.
  CellComponent* GetTargetCellComponent() const;

  const std::vector<Node*> diamond_piece_parents_;
  std::vector<Ref<DiamondPieceComponent>> diamond_piece_components_;
  // The next to be thrown.
  std::size_t diamond_index_ = 0;
};

}  // namespace brim
