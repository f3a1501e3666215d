/*
 * Builds triangle meshes from simple solids. Each MeshBuilder shape makes vertices in its own
 * space, largely through AddGrid, passes them through Shaded for smooth or faceted normals, and
 * ends in Add, which places the part and appends it to the builder's data. Cylinder, Cone, Sphere
 * and Torus just describe a profile for Lathe to turn around the y axis. Sides and shading affect
 * the shapes added after they are set. GeneratedMesh keeps finished meshes by name, so that later
 * calls share them.
 */
#include "platform/draw/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

#include "platform/engine.h"

namespace brim {
namespace {

// Bends sharper than this keep a crisp edge under smooth shading.
constexpr float kCreaseDegrees = 40;
// Shapes adjust this: rounded rectangles use 6 a corner, smooth cylinders 3 and smooth boxes 2.
constexpr int kCornerSegments = 4;
constexpr int kTubeSides = 10;

struct MeshCache {
  std::map<std::string, Mesh, std::less<>> meshes;
};

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit normal on the right of the way from one point to the next: going along +x gives -y.
// That is outward for a counter-clockwise outline and for a profile that runs from bottom to top.
// The points must differ.
Vec2 RightOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Includes both ends, so it adds segments + 1 points.
void AppendArc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    points.push_back(center + OnCircle(Lerp(from, to, static_cast<float>(i) / segments)) * radius);
  }
}

// Compares neighbours only. The last point may still equal the first, which a closed profile such
// as the torus needs.
std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points) {
  const auto repeats = std::ranges::unique(points, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; });
  points.erase(repeats.begin(), repeats.end());
  return points;
}

// The normal that an edge shows where it meets its neighbour.
Vec2 Blend(Vec2 own, Vec2 neighbour) {
  // Compares cosines: normals 90 degrees apart give 0, below cos 40 = 0.77, and stay as they are.
  return glm::dot(own, neighbour) > OnCircle(kCreaseDegrees).x ? glm::normalize(own + neighbour) : own;
}

// Joins the vertices that `at(row, column)` gives into a sheet of triangles.
template <class At>
void AddGrid(MeshData& mesh, int rows, int columns, At at) {
  // Each grid has its own vertices, so grids that meet at an edge can show different normals
  // there.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) mesh.vertices.push_back(at(row, column));
  }
  const auto add_triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    const Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    // Leaves out triangles without area, such as those where a row shrinks to a point on the axis
    // of a lathe.
    if (glm::length(area) > 1e-8f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const std::uint32_t near = first + row * columns + column;
      const std::uint32_t far = near + columns;
      add_triangle(near, near + 1, far + 1);
      add_triangle(near, far + 1, far);
    }
  }
}

// Faceted shading gives each triangle three vertices of its own with one shared normal.
MeshData Shaded(const MeshData& smooth, Shading shading) {
  if (shading == Shading::Smooth) return smooth;
  MeshData faceted;
  for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
    const std::array corners{smooth.vertices[smooth.indices[i]], smooth.vertices[smooth.indices[i + 1]],
                             smooth.vertices[smooth.indices[i + 2]]};
    const auto& [a, b, c] = corners;
    Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    // The order of corners says nothing about which side is outside, so the smooth normals decide.
    if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
    for (const MeshVertex& corner : corners) {
      faceted.indices.push_back(faceted.vertices.size());
      faceted.vertices.push_back({corner.position, normal, corner.color});
    }
  }
  return faceted;
}

Outline CounterClockwise(const Outline& outline) {
  Outline points = WithoutRepeats(outline);
  if (points.size() > 1 && glm::distance(points.front(), points.back()) < 1e-5f) points.pop_back();
  float area = 0;
  // Sums to twice the signed area, which is negative for a clockwise outline.
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// Fills a counter-clockwise outline at height `y` by cutting off one ear after another.
void AddCap(MeshData& mesh, const Outline& points, float y, Vec3 normal, Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Vec2 point : points) mesh.vertices.push_back({{point.x, y, point.y}, normal, color});
  std::vector<std::uint32_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    const auto is_inside = [&](std::uint32_t index) {
      const Vec2 p = points[index];
      return std::ranges::count(ear, index) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // A corner can be cut off if it turns left and no other remaining point lies in its triangle.
    // If no corner qualifies, `i` runs to the end and the loop stops.
    if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, is_inside)) {
      ++i;
      continue;
    }
    for (std::uint32_t index : ear) mesh.indices.push_back(first + index);
    left.erase(left.begin() + i);
    // Starts over, because a cut can turn an earlier corner into an ear. A square loses corner 0,
    // then one more, and ends as two triangles.
    i = 0;
  }
}

}  // namespace

Outline RoundedRectangleOutline(Vec2 size, float radius) {
  radius = std::min({radius, size.x / 2, size.y / 2});
  Outline outline;
  for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The angles 45, 135, 225 and 315 pick the signs of the four corners in turn. The straight
    // sides arise between the end of one arc and the start of the next.
    const Vec2 center = glm::sign(OnCircle(angle + 45)) * (size * 0.5f - radius);
    AppendArc(outline, center, radius, angle, angle + 90, kCornerSegments + 2);
  }
  return outline;
}

Outline StarOutline(int tips, float outer_radius, float inner_radius) {
  Outline outline;
  for (int i = 0; i < 2 * tips; ++i) {
    // Starts with a tip at the top and alternates with notches; five tips give a point every 36
    // degrees.
    outline.push_back(OnCircle(90 + 180.0f * i / tips) * (i % 2 == 0 ? outer_radius : inner_radius));
  }
  return outline;
}

MeshBuilder& MeshBuilder::SetSides(int sides) {
  sides_ = std::max(sides, 3);
  return *this;
}

MeshBuilder& MeshBuilder::SetShading(Shading shading) {
  shading_ = shading;
  return *this;
}

// Each face is a grid whose outer rows are pulled onto the rounding around an inner box.
MeshBuilder& MeshBuilder::Box(Vec3 size, float rounding, Color color, const Placement& place) {
  rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 inner = size * 0.5f - rounding;
  // Without rounding each face is a single cell. Faceted boxes get one flat chamfer.
  const int steps = rounding <= 0 ? 0 : shading_ == Shading::Faceted ? 1 : kCornerSegments / 2;
  const int lines = 2 * (steps + 1);
  const auto side = [&](int line) { return line <= steps ? -1.0f : 1.0f; };
  const auto lean = [&](int line) {
    // How far a line bends towards the neighbouring face. With 2 steps the six lines give -1,
    // -0.5, 0, 0, 0.5 and 1, and the flat middle of the face lies between the two zeros.
    return steps == 0 ? 0 : static_cast<float>(line <= steps ? line - steps : line - steps - 1) / steps;
  };
  MeshData box;
  for (int axis = 0; axis < 3; ++axis) {
    for (float facing : {-1.0f, 1.0f}) {
      const auto on_face = [axis](float out, float u, float v) {
        Vec3 vector;
        vector[axis] = out, vector[(axis + 1) % 3] = u, vector[(axis + 2) % 3] = v;
        return vector;
      };
      AddGrid(box, lines, lines, [&](int row, int column) {
        const Vec3 out = on_face(facing, lean(row), lean(column));
        const Vec3 normal = glm::normalize(out);
        // Dividing by the sum of the parts keeps a chamfer flat: (1, 1, 0) becomes (0.5, 0.5, 0),
        // midway between two face directions. At a lean of 1 neighbouring faces reach the same
        // positions, which closes the box.
        const Vec3 edge = shading_ == Shading::Faceted ? out / glm::dot(glm::abs(out), Vec3(1)) : normal;
        return MeshVertex{on_face(facing, side(row), side(column)) * inner + edge * rounding, normal, color};
      });
    }
  }
  return Add(Shaded(box, shading_), place);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float rounding, Color color, const Placement& place) {
  const float top = height / 2;
  rounding = std::min({rounding, radius, top});
  const int segments = shading_ == Shading::Faceted ? 1 : kCornerSegments - 1;
  // Starting and ending on the axis closes both ends. With no rounding each arc is one repeated
  // point, which Lathe drops.
  std::vector<Vec2> profile{{0, -top}};
  AppendArc(profile, {radius - rounding, rounding - top}, rounding, -90, 0, segments);
  AppendArc(profile, {radius - rounding, top - rounding}, rounding, 0, 90, segments);
  profile.emplace_back(0, top);
  return Lathe(profile, color, place);
}

MeshBuilder& MeshBuilder::Cone(float bottom_radius, float top_radius, float height, Color color,
                               const Placement& place) {
  const float top = height / 2;
  return Lathe({{0, -top}, {bottom_radius, -top}, {top_radius, top}, {0, top}}, color, place);
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Placement& place) {
  std::vector<Vec2> profile;
  // Half as many segments as sides, as the arc covers half a circle: 16 sides give 8.
  AppendArc(profile, {0, 0}, radius, -90, 90, std::max(sides_ / 2, shading_ == Shading::Faceted ? 2 : 5));
  return Lathe(profile, color, place);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tube_radius, Color color, const Placement& place) {
  std::vector<Vec2> profile;
  // A full turn whose last point meets the first, so the tube closes.
  AppendArc(profile, {radius, 0}, tube_radius, -90, 270, kTubeSides);
  return Lathe(profile, color, place);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Placement& place) {
  // Equal neighbours would leave an edge without a direction for RightOf. With fewer than two
  // distinct points nothing is added.
  const std::vector<Vec2> points = WithoutRepeats(profile);
  const int edges = static_cast<int>(points.size()) - 1;
  const auto normal_of = [&](int edge) {
    // Past either end of the profile an edge counts as its own neighbour.
    edge = std::clamp(edge, 0, edges - 1);
    return RightOf(points[edge], points[edge + 1]);
  };
  // A long edge keeps most of its own normal beside a short one, so that flat faces look flat next to a rounding.
  const auto normal_at = [&](int edge, int neighbour) {
    neighbour = std::clamp(neighbour, 0, edges - 1);
    // Blend returns the edge's own normal at a crease, which then stays sharp.
    if (Blend(normal_of(edge), normal_of(neighbour)) == normal_of(edge)) return normal_of(edge);
    const auto weighted = [&](int i) { return normal_of(i) * glm::distance(points[i], points[i + 1]); };
    return glm::normalize(weighted(edge) + weighted(neighbour));
  };
  MeshData solid;
  for (int edge = 0; edge < edges; ++edge) {
    const std::array normals{normal_at(edge, edge - 1), normal_at(edge, edge + 1)};
    // The extra column repeats the first position to close the seam.
    AddGrid(solid, 2, sides_ + 1, [&](int end, int side) {
      // The half step turns flats to the axes: four sides put their corners at 45 degrees, like an
      // upright box.
      const Vec2 around = OnCircle(360.0f * (side + 0.5f) / sides_);
      const auto turned = [around](Vec2 p) { return Vec3(p.x * around.x, p.y, p.x * around.y); };
      return MeshVertex{turned(points[edge + end]), turned(normals[end]), color};
    });
  }
  return Add(Shaded(solid, shading_), place);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float height, float bevel, Color color,
                                  const Placement& place) {
  const Outline points = CounterClockwise(outline);
  const int count = static_cast<int>(points.size());
  if (count < 3) return *this;
  // Wraps around, so -1 is the last edge and `count` the first.
  const auto normal_of = [&](int edge) { return RightOf(points[(edge + count) % count], points[(edge + 1) % count]); };
  Outline inset;
  for (int i = 0; i < count; ++i) {
    // Moves both adjoining edges inwards by exactly `bevel`. At a square corner with normals (0,
    // -1) and (1, 0) the mitre is (1, -1).
    const Vec2 mitre = (normal_of(i - 1) + normal_of(i)) / (1 + glm::dot(normal_of(i - 1), normal_of(i)));
    inset.push_back(points[i] - mitre * bevel);
  }

  const float top = height / 2;
  MeshData slab;
  for (int edge = 0; edge < count; ++edge) {
    const auto vertex = [&](const Outline& ring, int end, float y, float rise) {
      const Vec2 point = ring[(edge + end) % count];
      const Vec2 out = Blend(normal_of(edge), normal_of(end == 0 ? edge - 1 : edge + 1));
      return MeshVertex{{point.x, y, point.y}, glm::normalize(Vec3(out.x, rise, out.y)), color};
    };
    // The rows are the bottom, the start of the bevel and the inset top edge; the bottom edge is
    // not bevelled. A rise of 3 tilts the bevel's normals mostly upwards.
    AddGrid(slab, 3, 2, [&](int row, int end) {
      if (row == 2) return vertex(inset, end, top, 3);
      return vertex(points, end, row == 0 ? -top : top - bevel, 0);
    });
  }
  AddCap(slab, inset, top, kUp, color);
  AddCap(slab, points, -top, -kUp, color);
  return Add(Shaded(slab, shading_), place);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& place) {
  const int last = static_cast<int>(path.size()) - 1;
  if (last < 1) return *this;
  // Each ring is the one before turned as little as possible, so the rod does not twist.
  std::vector<Quat> frames;
  for (int i = 0; i <= last; ++i) {
    // Inner points look from the previous to the next point, so a ring halves the bend; the ends
    // use their single segment.
    const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    const Quat before = frames.empty() ? kNoRotation : frames.back();
    // Turns the previous ring's up direction onto the new one by the shortest way.
    frames.push_back(Quat(before * kUp, along) * before);
  }
  const auto outward = [&](int ring, int side) {
    const Vec2 around = OnCircle(360.0f * side / kTubeSides);
    return frames[ring] * Vec3(around.x, 0, around.y);
  };
  MeshData rod;
  AddGrid(rod, last + 1, kTubeSides + 1, [&](int ring, int side) {
    return MeshVertex{path[ring] + outward(ring, side) * radius, outward(ring, side), color};
  });
  // Closes each end with a disc: rim 0 lies at the centre and rim 1 on the tube, with normals
  // facing away from the rod.
  for (int ring : {0, last}) {
    AddGrid(rod, 2, kTubeSides + 1, [&](int rim, int side) {
      return MeshVertex{path[ring] + outward(ring, side) * (radius * rim), frames[ring] * (ring ? kUp : -kUp), color};
    });
  }
  return Add(Shaded(rod, shading_), place);
}

MeshBuilder& MeshBuilder::Add(const MeshData& part, const Placement& place) {
  const Quat turn = FromEuler(place.turn);
  const auto first = static_cast<std::uint32_t>(data_.vertices.size());
  for (const MeshVertex& vertex : part.vertices) {
    // Scales, then turns, then moves. Normals are divided by the scale so that they stay square to
    // a stretched surface: with scale (2, 1, 1) a slope's (1, 1, 0) leans to (0.5, 1, 0).
    data_.vertices.push_back({place.at + turn * (vertex.position * place.scale),
                              turn * Normalized(vertex.normal / place.scale), vertex.color});
  }
  for (std::uint32_t index : part.indices) data_.indices.push_back(first + index);
  return *this;
}

Mesh GeneratedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
  auto& meshes = Engine::Global<MeshCache>().meshes;
  // A known name returns its mesh without calling `build`, so the name must tell apart everything
  // that changes the shape, sizes and colours included.
  if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
  MeshBuilder builder;
  build(builder);
  return meshes.emplace(name, MakeMesh(builder.data())).first->second;
}

}  // namespace brim
