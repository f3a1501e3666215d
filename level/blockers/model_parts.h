// What the blockers' models are put together from. A model stands on y = 0 and fits a square one unit wide.
#pragma once

#include <string>

#include "platform/draw/mesh.h"
#include "platform/scene/node.h"

namespace brim {

class Image;
class Text;

// A child node that shows the mesh.
MeshRenderer& AddPart(Node& parent, std::string name, Mesh mesh, Material material = {});
// A picture, and white outlined lettering, lying face up at `position`.
Image& AddDecal(Node& parent, Vec3 position, Vec2 size);
Text& AddInscription(Node& parent, Vec3 position, float font_size, Color outline);
// A soft shadow under a body that covers `footprint`.
void AddGroundShadow(Node& parent, Vec2 footprint);

// Squashes a body that has taken a hit and stands. Leaves it at scale 1 unless it is pooled first.
void Jolt(Node& body);

}  // namespace brim
