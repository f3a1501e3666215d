/*
 * Builds each kind of mesh under a mirrored, turned and uneven placement, in both shadings, and
 * compares its enclosed volume with a known figure. Volume sums signed tetrahedra from the origin
 * to the triangles, so a gap or a normal pointing inward shifts the total.
 */
#include "platform/draw/shapes.h"

#include "tests/support/engine_test.h"

namespace brim {
namespace {

// Comes out right only for a closed surface whose normals all point outward.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
    const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
    const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
    // Twice the triangle's area, along its winding.
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    // The vertex normals, not the winding, choose the sign. The dot product is six times the
    // tetrahedron's volume, hence the division.
    volume += glm::dot(a.position, glm::dot(area, a.normal + b.normal + c.normal) < 0 ? -area : area) / 6;
  }
  return volume;
}

TEST(ShapesTest, EveryShapeIsClosedAndFacesOutward) {
  // The scales multiply to -1, so the placement mirrors a shape but keeps its volume: a box of 1
  // by 2 by 3 still holds 6.
  const Placement mirrored{.at = {1, 2, 3}, .turn = {20, 30, 40}, .scale = {-1, 2, 0.5f}};
  // An L of 2 by 2 less a 1 by 1 corner, area 3; at depth 2 the volume is 6. Its inner corner at
  // (1, 1) makes it concave.
  const Outline clockwise_l{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  for (Shading shading : {Shading::Smooth, Shading::Faceted}) {
    const auto m = [shading] { return MeshBuilder().SetSides(48).SetShading(shading); };
    const struct {
      const char* name;
      MeshBuilder shape;
      float volume;
    } cases[] = {
        {"sharp box", m().Box({1, 2, 3}, 0, kWhite, mirrored), 6},
        {"rounded box", m().Box({1, 2, 3}, 0.1f, kWhite, mirrored), 5.92f},
        {"cylinder", m().Cylinder(1, 2, 0.05f, kWhite, mirrored), 2 * kPi},
        {"cone", m().Cone(1, 0, 3, kWhite, mirrored), kPi},
        {"sphere", m().Sphere(1, kWhite, mirrored), 4 * kPi / 3},
        {"torus", m().Torus(2, 0.5f, kWhite, mirrored), 9.2f},
        {"concave slab", m().Extrude(clockwise_l, 2, 0.05f, kWhite, mirrored), 6},
        {"rounded slab", m().Extrude(RoundedRectangleOutline({3, 2}, 1), 1, 0, kWhite, mirrored), 2 + kPi},
        {"star", m().Extrude(StarOutline(5, 1, 0.5f), 1, 0.02f, kWhite, mirrored), 1.47f},
        {"tube", m().Tube({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}}, 1, kWhite, mirrored), 5.88f},
    };
    // The 2% leaves room for flat sides: a 48-sided circle has about 0.3% less area than a true
    // one.
    for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(Volume(shape.data()), volume, volume * 0.02f) << name;
  }
}

}  // namespace
}  // namespace brim
