// Freezes a cell with the coins that start on it. Every collection, wherever it happens, thaws it by one stage, as do
// tools and rockets; the coins are untouched.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/ice/ice_model.h"

namespace brim {

// The shell around one frozen coin.
class IcePieceComponent final : public Component {
 public:
  IcePieceComponent() : shell_(BuildIceShell(node())) {}

  void Init(int health);
  void Trigger() { Init(health_ - 1); }

 private:
  void UpdatePartials() const { ShowIceShellStage(shell_, health_); }

  MeshRenderer& shell_;
  int health_ = 0;
};

class IceComponent final : public ABlockerComponent {
 public:
  IceComponent();

  void Trigger(int damage_amount);
  int health() const { return health_; }

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause /*cause*/) override { Trigger(1); }
  void OnReset() override;
  void TryGenerateIcePieceComponents();
  void ReturnPieces();

  IceModel model_;
  int health_ = 0;
  std::vector<Ref<IcePieceComponent>> ice_piece_components_;
};

}  // namespace brim
