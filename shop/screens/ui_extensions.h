// Scroll arithmetic for the shop's scroll views, and for any screen that centres a part of a long list.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"

namespace brim::UIExtensions {

// The upright box around the corners of `source`, in the space of `target`. None gives the empty box at the origin.
Rect TransformBoundsTo(const Node* source, const Node& target);

// `distance` as a share of the length by which the content outruns the view: 0 when it does not.
float NormalizeScrollDistance(const ScrollView& scroll_view, Axis axis, float distance);

// The vertical position, 0 to 1, that centres `target` in the view.
float GetVerticalNormalizedScrollToCenterPosition(const ScrollView& scroll_view, const Node& target);

}  // namespace brim::UIExtensions
