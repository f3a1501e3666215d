// Holds pieces that each stand for a kind of coin. A collection beside it takes one piece of its own kind, a tool or a
// rocket the last piece; the suitcase goes with the only one left.
#pragma once

#include <span>

#include "level/blockers/blocker_component.h"
#include "level/blockers/suitcase/suitcase_model.h"

namespace brim {

class SuitcasePieceComponent final : public Component {
 public:
  SuitcasePieceComponent() : model_(BuildSuitcasePieceModel(node())) {}

  void Init(int item_id);
  int GetItemId() const { return item_id_; }
  // Bursts and goes back to its pool.
  void Explode();

 private:
  SuitcasePieceModel model_;
  int item_id_ = -1;
};

class SuitcaseComponent final : public ABlockerComponent {
 public:
  SuitcaseComponent();

  // Takes the first piece of that kind, if there is one.
  void Trigger(int item_id);
  // The first piece of that kind, or none.
  SuitcasePieceComponent* GetSuitcasePieceComponent(int item_id) const;
  // The last piece's kind, or -1: nothing is left to chance.
  int GetRandomSuitcasePieceItemId() const;

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause /*cause*/) override { Trigger(GetRandomSuitcasePieceItemId()); }
  void OnCollection(int item_id) override { Trigger(item_id); }
  void OnReset() override;
  void GenerateSuitcasePieceComponents(std::span<const int> item_ids);

  SuitcaseModel model_;
  std::vector<Ref<SuitcasePieceComponent>> suitcase_piece_components_;
};

}  // namespace brim
