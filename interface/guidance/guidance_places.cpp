/*
 * Finds nodes by tag and converts points from the play area to the world, for guidance that must
 * point at things it doesn't own.
 */
#include "interface/guidance/guidance_places.h"

#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "platform/scene/scene.h"

namespace brim {
namespace {

Node* FindWithTag(Node& node, std::string_view tag) {
  if (node.tag() == tag) return &node;
  // Depth first: a node comes before its children, and an earlier child's whole branch before the
  // next child.
  for (Node* child : node.children()) {
    if (Node* found = FindWithTag(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

Node* FindWithTag(std::string_view tag) {
  const Scene& scene = Scene::Instance();
  Node* found = FindWithTag(scene.root(), tag);
  // The current scene has precedence over nodes that persist across loads when both carry the tag.
  return found ? found : FindWithTag(scene.persistent_root(), tag);
}

// The holder stands in the scaled area, beside the board.
Vec3 AreaToWorld(Vec3 area_point) {
  const GameManager* game = GameManager::Instance();
  const Node* area = game ? game->GetHolderController().node().parent() : nullptr;
  // Without a game or a parent area the point is returned unchanged.
  return area ? area->ToWorld(area_point) : area_point;
}

}  // namespace brim
