// Toy-like models put together from a few rounded shapes, each with its own colour and place, as one mesh:
//
//   Mesh Barrel() {
//     return GeneratedMesh("barrel", [](MeshBuilder& m) {
//       m.Cylinder(0.4f, 0.9f, 0.08f, kOak, {.at = {0, 0.45f, 0}});
//       for (float y : {0.2f, 0.7f}) m.Torus(0.4f, 0.03f, kIron, {.at = {0, y, 0}});
//     });
//   }
//
// Every shape is centred on its place, and the round ones stand on the y axis.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/draw/mesh.h"

namespace brim {

// Scaled first, then turned (Euler degrees), then moved. A negative scale mirrors.
struct Placement {
  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};
};

enum class Shading {
  // Smooth across gentle bends, with a crisp edge at sharp ones.
  Smooth,
  // Every face flat: gems, ice, ingots.
  Faceted,
};

// Points on a plane, in either winding, that do not cross themselves.
using Outline = std::vector<Vec2>;
Outline RoundedRectangleOutline(Vec2 size, float radius);
// With one tip on +y.
Outline StarOutline(int tips, float outer_radius, float inner_radius);

class MeshBuilder {
 public:
  // These two hold for the shapes that follow. `sides` is how many segments go round a round shape (28 at first).
  MeshBuilder& SetSides(int sides);
  MeshBuilder& SetShading(Shading shading);

  // `rounding` is the radius of its edges: 0 for sharp ones; bevelled when the shading is faceted.
  MeshBuilder& Box(Vec3 size, float rounding, Color color, const Placement& place = {});
  MeshBuilder& Cylinder(float radius, float height, float rounding, Color color, const Placement& place = {});
  MeshBuilder& Cone(float bottom_radius, float top_radius, float height, Color color, const Placement& place = {});
  MeshBuilder& Sphere(float radius, Color color, const Placement& place = {});
  // Lies flat. `radius` is measured to the middle of the tube.
  MeshBuilder& Torus(float radius, float tube_radius, Color color, const Placement& place = {});
  // Turns a profile of (radius, y) points about the y axis; not centred. The outside is on the right of the walk, so a
  // solid runs from the middle of its bottom, out, up, and in to the middle of its top.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, Color color, const Placement& place = {});
  // A slab that lies flat: the outline's (x, y) become (x, z). `bevel` chamfers its top edge.
  MeshBuilder& Extrude(const Outline& outline, float height, float bevel, Color color, const Placement& place = {});
  // A round rod with flat ends through the points: handles, horseshoes, fuses.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& place = {});
  // A copy of another mesh, for parts that repeat.
  MeshBuilder& Add(const MeshData& part, const Placement& place = {});

  const MeshData& data() const { return data_; }

 private:
  MeshData data_;
  int sides_ = 28;
  Shading shading_ = Shading::Smooth;
};

// The mesh of that name, built at the first call of each run.
Mesh GeneratedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

}  // namespace brim
