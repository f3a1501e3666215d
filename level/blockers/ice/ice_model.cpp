/*
 * Builds the frozen block and redraws it as it thaws. The cap carries the slab, the surface
 * details and the health tag, so moving or jolting it takes them all along; the floor and the
 * coins' shells stay put. After building, the cap still has to be fitted to the stack, and a stage
 * has to be shown, since the surface starts without a mesh. Health is turned into a stage within
 * the allowed range before it picks cracks or opacity.
 */
#include "level/blockers/ice/ice_model.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/common/common_types.h"
#include "core/levels/level_cell_data.h"
#include "level/blockers/model_parts.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr Color kFrost = Color::Hex(0xc4f1ff);
constexpr Color kIce = Color::Hex(0x8fdcff);
constexpr Color kDeep = Color::Hex(0x2a6fb5);
constexpr Color kColdLight{0.25f, 0.35f, 0.4f, 1};
constexpr float kCapThickness = 0.06f;
constexpr float kEmptyHeight = 0.45f;

// One more opens with each hit. They run in from the rim and leave the coin's numeral readable.
constexpr std::array<std::array<Vec2, 4>, kMaxIceHealth> kCracks{{
    {{{0.47f, 0.2f}, {0.34f, 0.13f}, {0.28f, 0.2f}, {0.17f, 0.12f}}},
    {{{-0.3f, -0.47f}, {-0.22f, -0.34f}, {-0.29f, -0.24f}, {-0.17f, -0.14f}}},
    {{{-0.12f, 0.47f}, {-0.05f, 0.37f}, {-0.13f, 0.3f}, {-0.03f, 0.2f}}},
    {{{-0.47f, 0.04f}, {-0.36f, -0.03f}, {-0.28f, 0.07f}, {-0.16f, 0.03f}}},
    {{{0.08f, -0.47f}, {0.02f, -0.36f}, {0.11f, -0.27f}, {0.06f, -0.17f}}},
    {{{0.47f, -0.1f}, {0.35f, -0.05f}, {0.27f, -0.12f}, {0.15f, -0.05f}}},
}};

Outline Footprint() { return RoundedRectangleOutline(Vec2(0.98f), 0.16f); }

int Stage(int health) { return std::clamp(health, 0, kMaxIceHealth); }
// 1 at full health and 0 when thawed, also for health outside the range.
float Frozen(int health) { return static_cast<float>(Stage(health)) / kMaxIceHealth; }

// Only the wall: faces between the coins would add up to an opaque block.
void ShapeShell(MeshBuilder& m) {
  const Outline outline = Footprint();
  const auto corners = static_cast<std::uint32_t>(outline.size());
  MeshData wall;
  for (std::uint32_t i = 0; i < corners; ++i) {
    const Vec3 foot(outline[i].x, 0, outline[i].y);
    // Cubes each coordinate and keeps its sign, so the larger one wins. On a side, at (0.49, 0.1),
    // the normal points almost straight out; at a corner, where both are equal, it is diagonal.
    // This needs a footprint centred on the origin.
    const Vec3 normal = Normalized(foot * glm::abs(foot) * glm::abs(foot));
    wall.vertices.push_back({foot, normal});
    // As tall as one coin's spacing, so the shells of stacked coins meet in an unbroken wall.
    wall.vertices.push_back({foot + kUp * CommonTypes::STACK_ITEM_SPACING, normal});
    // Each corner adds a foot at an even index and a head right after it. The remainder joins the
    // last corner to the first: with twenty corners, the last has a = 38 and b = 0.
    const std::uint32_t a = 2 * i, b = 2 * ((i + 1) % corners);
    wall.indices.insert(wall.indices.end(), {a, b, a + 1, b, b + 1, a + 1});
  }
  m.Add(wall);
  // Its inside, which shows behind the coin.
  for (MeshVertex& vertex : wall.vertices) vertex.normal = Normalized(kUp * 0.5f - vertex.normal);
  m.Add(wall);
}

// One unit tall, hanging from the origin.
void ShapeSlab(MeshBuilder& m) { m.Extrude(Footprint(), 1, 0, kWhite, {.at = {0, -0.5f, 0}}); }

void ShapeFloor(MeshBuilder& m) { m.Extrude(Footprint(), 0.02f, 0, kIce, {.at = {0, 0.002f, 0}}); }

// What lies on the cap and is not see-through: its rim, a gleam, the cracks and the tag's plate.
void ShapeSurface(MeshBuilder& m, int cracks) {
  std::vector<Vec3> rim;
  for (const Vec2 point : Footprint()) rim.push_back(Vec3(point.x, 0, point.y) * 0.975f);
  // Repeats the first point to close the ring.
  rim.push_back(rim.front());
  m.SetSides(6).Tube(rim, 0.022f, kWhite);
  m.Box({0.24f, 0.01f, 0.05f}, 0, kWhite, {.at = {-0.31f, 0, 0.31f}, .turn = {0, -45, 0}});
  // The count must not exceed the rows of kCracks; ShowStage keeps to that by limiting the health
  // first.
  for (int i = 0; i < cracks; ++i) {
    const auto at = [&](int bend) { return Vec3(kCracks[i][bend].x, 0, kCracks[i][bend].y); };
    m.Tube({at(0), at(1), at(2), at(3)}, 0.015f, kDeep);
    // A thinner side branch from the second point, as long as the stretch that follows it and
    // turned 65 degrees away.
    m.Tube({at(1), at(1) + AngleAxis(-65, kUp) * (at(2) - at(1))}, 0.01f, kDeep);
  }
  m.SetSides(20).Cylinder(0.175f, 0.05f, 0, kWhite, {.at = {0.32f, 0.01f, -0.34f}});
  // Narrower and slightly thicker than the white disc, which leaves a white ring 0.03 wide around
  // it.
  m.Cylinder(0.145f, 0.06f, 0, kDeep, {.at = {0.32f, 0.01f, -0.34f}});
}

}  // namespace

IceModel BuildIceModel(Node& ice) {
  AddPart(ice, "Floor", GeneratedMesh("ice_floor", ShapeFloor));
  Node& cap = ice.AddChild("Cap");
  Text& tag = AddInscription(cap, {0.32f, 0.05f, -0.34f}, 0.27f, kDeep);
  // Above the slab's order of 1, so that the see-through slab is not drawn over the number.
  tag.SetSortingOrder(2);
  MeshRenderer& slab = AddPart(cap, "Slab", GeneratedMesh("ice_slab", ShapeSlab), {.glow = kColdLight});
  // Over the top coin's numeral.
  slab.SetSortingOrder(1);
  return {.ice_pieces_parent = ice.AddChild("Pieces"),
          .cap = cap,
          .slab = slab,
          .cracks = AddPart(cap, "Surface", {}, {.unlit = true}),
          .tag = tag};
}

void IceModel::Enclose(float stack_height) const {
  // The slab hangs from the cap, so its underside meets the top of the stack: at a height of 0.3
  // the cap sits at 0.36 and the slab fills the 0.06 between. On an empty cell it fills everything
  // from the ground up to 0.45.
  const float thickness = stack_height > 0 ? kCapThickness : kEmptyHeight;
  cap.SetPosition(kUp * (stack_height + thickness));
  // Only the slab is stretched; scaling the cap would distort the rim and the tag.
  slab.node().SetScale({1, thickness, 1});
}

void IceModel::ShowStage(int health) const {
  // Counted from the highest possible health, not from where this ice began, so ice that starts
  // two below the maximum shows two cracks at once.
  const int hits = kMaxIceHealth - Stage(health);
  slab.SetColor(kFrost.WithAlpha(Lerp(0.2f, 0.42f, Frozen(health))));
  // The number in the name keeps the mesh of each stage apart from the others.
  cracks.SetMesh(GeneratedMesh(fmt::format("ice_surface_{}", hits), [hits](MeshBuilder& m) { ShapeSurface(m, hits); }));
  tag.SetText(std::to_string(std::max(0, health)));
}

MeshRenderer& BuildIceShell(Node& piece) {
  return piece.Add<MeshRenderer>(GeneratedMesh("ice_shell", ShapeShell), Material{.glow = kColdLight, .gloss = 0.8f});
}

void ShowIceShellStage(MeshRenderer& shell, int health) {
  // Fades from 0.68 to 0.35 as the health falls, so the coin shows more clearly with each stage.
  shell.SetColor(kIce.WithAlpha(Lerp(0.35f, 0.68f, Frozen(health))));
}

}  // namespace brim
