/*
 * Measures nodes in the viewport's space and turns distances there into normalized scroll
 * positions, where 1 is the top.
 */
#include "shop/screens/ui_extensions.h"

#include <algorithm>
#include <limits>

namespace brim::UIExtensions {

Rect TransformBoundsTo(const Node* source, const Node& target) {
  if (!source) return {};
  const Rect rect = source->LocalRect();
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  // All four corners are needed, because a rotated source can have its extremes at any of them.
  for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    const Vec2 local = Vec2(target.ToLocal(source->ToWorld(Vec3(corner, 0))));
    bounds.min = glm::min(bounds.min, local);
    bounds.max = glm::max(bounds.max, local);
  }
  return bounds;
}

float NormalizeScrollDistance(const ScrollView& scroll_view, Axis axis, float distance) {
  const Node& view = scroll_view.viewport();
  const float content = TransformBoundsTo(&scroll_view.content(), view).size()[Index(axis)];
  const float excess = content - view.Size()[Index(axis)];
  // Content that fits the view does not scroll, and a division by nothing would make the position no number at all.
  return excess > 0 ? distance / excess : 0;
}

float GetVerticalNormalizedScrollToCenterPosition(const ScrollView& scroll_view, const Node& target) {
  const Node& view = scroll_view.viewport();
  const float view_center = view.LocalRect().center().y;
  const float target_center = TransformBoundsTo(&target, view).center().y;
  // If content exceeds the view by 2000 and the target's centre lies 400 below the view's, the
  // shift is 0.2, so position 1 becomes 0.8. The clamp stops targets near either end at that end,
  // off centre.
  const float shift = NormalizeScrollDistance(scroll_view, Axis::Vertical, view_center - target_center);
  return std::clamp(scroll_view.NormalizedPosition() - shift, 0.0f, 1.0f);
}

}  // namespace brim::UIExtensions
