// The look that all reward screens share: a dark sky, turning rays, a title on a ribbon and one green button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brim {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;

// What a transition moves. `move_part`, `move_from` and `move_to` are siblings.
struct RewardTransitionParts {
  Image& background;
  Node& move_part;
  Node& move_from;
  Node& move_to;
  Node& rotation_part;
  CanvasGroup& canvas_group;
  std::vector<Node*> elements_to_scale;
};

struct RewardStage {
  RewardTransitionParts transition;
  Text& title;
  // A square before the rays, for the rewards.
  Node& showcase;
  Button& button;
};

// Fills the parent and blocks touches.
Image& AddRewardBackground(Node& parent);
// `button` is both its name and its label.
RewardStage BuildRewardStage(Node& parent, std::string_view title, const std::string& button);

}  // namespace brim
