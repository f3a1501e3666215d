// Where guidance finds what it points at: interface objects by tag, and points of the play area. The area is scaled to
// fit each screen, so guidance data gives its points in the area's own units and they stay on their cells and lanes.
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace brim {

class Node;

// The first node with that tag in the scene, depth first, then among the persistent ones; or none.
Node* FindWithTag(std::string_view tag);

// A point of the play area in the world. Outside a level, the point itself.
Vec3 AreaToWorld(Vec3 area_point);

}  // namespace brim
