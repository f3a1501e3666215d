// One rocket of a firework. From launch to arrival it holds the board's lock and its target's; it then hits the
// blockers there, blows off the coins that are free, and counts for the firework goal whether it hit anything or not.
#pragma once

#include "core/pools/poolable.h"
#include "level/blockers/firework/firework_model.h"

namespace brim {

class BoardController;
class CellComponent;

class FireworkPieceComponent final : public Component, public IPoolableCallback {
 public:
  FireworkPieceComponent();

  void Init(BoardController& board);
  // Without a target it bursts in the sky.
  void Fire(CellComponent* target);
  // It has been lit, and has not yet left its anchor.
  bool IsPlaying() const { return is_playing_; }

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  Routine Fly(Vec3 target_position);
  void Arrive(bool failed);

  RocketModel model_;
  Ref<BoardController> board_;
  Ref<CellComponent> target_;
  bool is_playing_ = false;
};

}  // namespace brim
