// Scales the board and the holder together at every level start, so that any level fits the play area.
#pragma once

#include "core/events/level_events.h"
#include "platform/scene/node.h"

namespace brim {

class ParticleSystem;

class AreaController : public Component {
 public:
  // The side anchors rest this far left and right of the world's centre line.
  static constexpr float kSideAnchorX = 4.5f;
  static constexpr float kSideAnchorZ = -9.75f;

  struct Parts {
    // Carries the board and the holder.
    Node& root;
    // Its scale is the width (x) and depth (z) that there is room for.
    Node& safe_area;
    // The side anchors, which are outside the scaled root.
    Node& next_stack_parent;
    Node& reward_stack_parent;
    ParticleSystem& confetti_particle;
  };

  // The play area's current scale; 0 before the first level. Whatever is placed into the area sizes itself by it.
  static float ScaleFactor();

  explicit AreaController(Parts parts) : parts_(parts) {}

  void Init();

  // The box around the level's cells and the holder, in the world.
  Bounds GetBounds() const;
  Node& GetNextStackParent() const { return parts_.next_stack_parent; }
  Node& GetRewardStackParent() const { return parts_.reward_stack_parent; }

  // Both carry the unscaled bounds. The first is the last moment to resize the safe area.
  Signal<const Bounds&> OnMeasured;
  Signal<const Bounds&> OnFitted;

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void Fit();

  Parts parts_;
};

}  // namespace brim
