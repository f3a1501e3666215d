/*
 * Generates the meshes of the tray and the gem and hangs them under the nodes it is given. One
 * table of slots places the dimples, the corner beads and the anchors, so a change there moves all
 * three together. The tray builder hands back the anchors in the table's order. The gem builder
 * hands back the parts that its component later spins, lights and shades.
 */
#include "level/blockers/diamond/diamond_model.h"

#include <cmath>

#include "core/levels/level_cell_data.h"
#include "level/blockers/model_parts.h"
#include "level/effects/effect_looks.h"
#include "platform/draw/image.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Color kVelvet = Color::Hex(0xb8286e);
constexpr Color kDimple = Color::Hex(0x7c1650);
constexpr Color kDeepBlue = Color::Hex(0x12498f);

// The first two slots face each other across the centre, and so do the last two, so either pair
// alone looks balanced.
constexpr Vec2 kSlots[kMaxDiamondHealth] = {{-0.2f, -0.2f}, {0.2f, 0.2f}, {0.2f, -0.2f}, {-0.2f, 0.2f}};
constexpr float kCushionTop = 0.27f;
// Leans back so that the camera sees the profile of a cut gem.
constexpr float kLean = 38;
constexpr int kFacets = 8;

Mesh TrayMesh() {
  return GeneratedMesh("diamond", [](MeshBuilder& m) {
    m.Extrude(RoundedRectangleOutline(Vec2(0.98f), 0.17f), 0.2f, 0.04f, looks::kGold, {.at = {0, 0.1f, 0}});
    // Placed by its middle: 0.1 below kCushionTop puts its upper face at 0.27, which is 0.07 above
    // the tray's own at 0.2.
    m.Box({0.84f, 0.2f, 0.84f}, 0.1f, kVelvet, {.at = {0, kCushionTop - 0.1f, 0}});
    m.SetSides(14);
    for (const Vec2 slot : kSlots) {
      m.Cylinder(0.12f, 0.01f, 0, kDimple, {.at = {slot.x, kCushionTop, slot.y}});
      // Roughly doubling a slot gives a corner of the tray: 0.2 becomes 0.404, still inside the
      // half width of 0.49.
      m.Sphere(0.06f, looks::kCream, {.at = {slot.x * 2.02f, 0.22f, slot.y * 2.02f}});
    }
  });
}

// Each facet has a colour of its own, which is what makes it glitter as it turns.
void AddFacet(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, std::uint32_t rgb) {
  // The corners may come in either order, since the normal is flipped to point away from the
  // origin. That holds only while the gem is convex and encloses the origin.
  Vec3 normal = Normalized(glm::cross(b - a, c - a));
  if (glm::dot(normal, a) < 0) normal = -normal;
  for (const Vec3 corner : {a, b, c}) {
    // The index is taken before the vertex is added, so it names that vertex. Corners are not
    // shared between facets; sharing them would blend the normals and colours.
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back({corner, normal, Color::Hex(rgb)});
  }
}

Mesh GemMesh() {
  return GeneratedMesh("gem", [](MeshBuilder& m) {
    const auto around = [](float facet, float radius, float y) {
      const float angle = 2 * kPi * facet / kFacets;
      return Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
    };
    const auto girdle = [&](float facet) { return around(facet, 0.215f, 0.05f); };
    // Half a facet further round than the girdle: table(0) stands at 22.5 degrees, between
    // girdle(0) at 0 and girdle(1) at 45. This lets the two rings be joined by triangles that
    // point up and down in turn.
    const auto table = [&](float facet) { return around(facet + 0.5f, 0.125f, 0.15f); };
    MeshData gem;
    for (int facet = 0; facet < kFacets; ++facet) {
      const auto at = static_cast<float>(facet);
      // The two shades alternate all the way round only because kFacets is even; with an odd
      // number, the last facet and the first would match.
      const bool is_even = facet % 2 == 0;
      AddFacet(gem, girdle(at), girdle(at + 1), kUp * -0.23f, is_even ? 0x2aa8f5 : 0x62dcff);
      AddFacet(gem, girdle(at), girdle(at + 1), table(at), is_even ? 0xd9fbff : 0xa8f3ff);
      AddFacet(gem, table(at), table(at + 1), girdle(at + 1), 0x4fcdfb);
      AddFacet(gem, table(at), table(at + 1), kUp * 0.15f, 0xe6fdff);
    }
    m.Add(gem);
  });
}

ParticleStyle Glints() {
  return {.sprite = Sprite("fx/sparkle"),
          .burst = 3,
          .rate = 2.5f,
          .life = 0.7f,
          .offset = kUp * 0.08f,
          .radius = 0.2f,
          .size = {0.12f, 0.2f},
          .pop = 0.4f,
          .end_size = 0,
          .fade_from = 1,
          .spin = {30, 90}};
}

}  // namespace

std::vector<Node*> BuildDiamondModel(Node& diamond) {
  AddPart(diamond, "Tray", TrayMesh());
  std::vector<Node*> anchors;
  for (const Vec2 slot : kSlots) {
    anchors.push_back(&diamond.AddChild("Anchor").SetPosition({slot.x, kCushionTop + 0.15f, slot.y - 0.07f}));
  }
  return anchors;
}

GemModel BuildGemModel(Node& gem) {
  // The spin sits inside the lean, so turning the inner node about its own y leaves the tilt as it
  // is. The inner node is the one handed back.
  Node& renderer_parent = gem.AddChild("Lean").SetPosition({0, 0.04f, 0}).SetEuler({kLean, 0, 0}).AddChild("Spin");
  renderer_parent.Add<MeshRenderer>(GemMesh(), Material{.glow = Color{0.02f, 0.15f, 0.4f}, .gloss = 0.8f});
  // The depth suits a gem at rest: scaled by 1.75 and raised by 0.25, the decal ends up at 0.25 -
  // 0.138 * 1.75, just under 0.01 above the cell's origin. A change to the gem's resting height or
  // scale has to be matched here.
  Image& shadow = AddDecal(gem, {0, -0.138f, 0.02f}, Vec2(0.5f));
  shadow.SetColor(kDeepBlue.WithAlpha(0.7f)).SetRadius(Image::kRound).SetSoftness(0.08f);
  return {renderer_parent, gem.AddChild("Glow").Add<ParticleSystem>(Glints()), shadow.node().SetActive(false)};
}

}  // namespace brim
