// What the firework and the diamond share: they carry pooled pieces on anchors, and shake when they give one up.
#pragma once

#include <algorithm>
#include <vector>

#include "core/pools/pool_service.h"
#include "platform/tween/tween.h"

namespace brim {

class BoardController;

// One piece on each of the first `count` anchors, as far as there are any.
template <class Piece>
std::vector<Ref<Piece>> FillRack(EPoolId pool_id, const std::vector<Node*>& anchors, int count,
                                 BoardController& board) {
  std::vector<Ref<Piece>> pieces;
  for (int i = 0; i < std::min(count, static_cast<int>(anchors.size())); ++i) {
    Piece& piece = PoolService::Instance()->Spawn<Piece>(pool_id, *anchors[i]);
    piece.Init(board);
    pieces.push_back(piece);
  }
  return pieces;
}

// Runs under the rack's own id, in place of the shake before.
inline void ShakeRack(Component& rack) {
  constexpr float kDegrees = 12.5f;
  constexpr float kSeconds = 0.25f;
  constexpr int kVibrato = 25;
  tween::Kill(rack, true);
  tween::PunchRotation(rack.node(), kUp * kDegrees, kSeconds, kVibrato, 1).SetEase(Ease::InOutSine).SetId(rack);
}

}  // namespace brim
