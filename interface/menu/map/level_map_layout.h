// The look of the level map: badges strung on a trail that climbs from the play button into the sky.
#pragma once

#include "interface/framework/kit/theme.h"
#include "platform/scene/node.h"

namespace brim {

class Image;
class Text;

struct LevelBadgeLayout {
  // What is larger for the current level.
  Node& badge;
  // Inside it: what breathes.
  Node& root_parent;
  Node& glow;
  Image& background_image;
  Text& level_text;
  Component& punch_animation;

  void Show(bool in_progress) const;
};
LevelBadgeLayout BuildLevelBadge(Node& node);

struct LevelMapLayout {
  // A column that runs upward; at rest its position is zero.
  Node& items_content;
  Node& coming_soon;
};
LevelMapLayout BuildLevelMap(Node& node);

}  // namespace brim
