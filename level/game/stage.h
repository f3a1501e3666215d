// Composes the picture: how much room the play area gets on this screen, and where the cameras look so that it lies
// between the level display and the power-up bar.
//
// The holder's track begins at the same world z on every screen and in every level. On the reference screen boards of
// up to five rows have the same size in the world; deeper boards, and on a taller screen any board that its width does
// not limit, grow into the extra height. What room is left over lies mostly above the board on a taller screen, so
// that the holder stays close to the power-up bar.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class Stage : public Component {
 public:
  // Degrees below the horizon.
  static constexpr float kCameraPitch = 62;
  // World z of the play area's near edge, and of the row of side anchors in front of it.
  static constexpr float kNearEdgeZ = -3.9f;
  static constexpr float kSideRowZ = -5.35f;

  // `play_area` is the parent of the scaled root.
  Stage(Node& camera_rig, Node& play_area, Node& safe_area);

  // Sizes the safe area for a level that is this deep before scaling.
  void MakeRoomFor(float level_depth);
  // Centres the view on a play area that is this deep in the world.
  void Frame(float depth);

 private:
  Node& camera_rig_;
  Node& play_area_;
  Node& safe_area_;
  float framed_depth_ = 0;
  // Kept in view behind the play area for tall stacks on the far row.
  float far_margin_;
};

}  // namespace brim
