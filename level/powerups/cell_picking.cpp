/*
 * Finds the cell under a screen point, preferring the stack that is seen there to the tile behind
 * it. Stacks are tested as upright cylinders by calculation; if none is crossed, a raycast against
 * the cells' colliders decides, which is how empty cells are picked.
 */
#include "level/powerups/cell_picking.h"

#include <algorithm>

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "platform/draw/camera.h"
#include "platform/physics/box_collider.h"

namespace brim {
namespace {

// In the cell's own units, since the ray's origin is converted to them first.
constexpr float kStackRadius = 0.45f;

bool CrossesStack(const Ray& ray, const CellComponent& cell) {
  if (cell.IsEmpty()) return false;
  const Vec3 origin = cell.node().ToLocal(ray.origin);
  // The ray's shift per unit of height, which needs a ray that isn't level. A direction of (0, -2,
  // 1) gives (0, 1, -0.5).
  const Vec3 per_height = ray.direction / ray.direction.y;
  const Vec3 on_tile = origin - per_height * origin.y;
  // The cameras look along the columns, so the ray is nearest to the stack's axis where its z is.
  const float top = static_cast<float>(cell.GetItemsCount()) * CommonTypes::STACK_ITEM_SPACING;
  // With on_tile.z = 0.6 and -0.5 per height, the ray meets the axis at height 1.2; on a stack 1.0
  // tall it is clamped to the top, where z is 0.1.
  const Vec3 nearest = on_tile + per_height * std::clamp(-on_tile.z / per_height.z, 0.0f, top);
  return glm::length(Vec2(nearest.x, nearest.z)) <= kStackRadius;
}

}  // namespace

CellComponent* PickCell(const BoardController& board, Vec2 screen_point) {
  const Ray ray = CameraManager::Instance()->GetMainCamera()->ScreenPointToRay(screen_point);
  CellComponent* picked = nullptr;
  for (CellComponent* cell : board.GetCellComponents()) {
    // A lower y is nearer to the viewer, so among the crossed stacks the front one wins whatever
    // the order of the list.
    const bool is_in_front = !picked || cell->GetCoordinate().y < picked->GetCoordinate().y;
    if (is_in_front && CrossesStack(ray, *cell)) picked = cell;
  }
  if (picked) return picked;
  const auto hit = Raycast(ray.origin, ray.direction, MaskOf(CommonTypes::LAYER_CELL));
  // Null when the point lies on no stack and no cell.
  return hit ? hit->node->Get<CellComponent>() : nullptr;
}

}  // namespace brim
