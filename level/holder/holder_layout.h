// Builds the holder's track, the next stack's pad and the third slot.
#pragma once

namespace brim {

class HolderController;
class Node;

struct HolderAnchors {
  // Inside the scaled play area.
  Node& track;
  // Beside the track, at the world's scale.
  Node& left_side;
  Node& right_side;
  // Takes the canvas of the third slot's button.
  Node& scene_root;
};

HolderController& BuildHolder(const HolderAnchors& anchors);

void RegisterHolderTemplates();

}  // namespace brim
