/*
 * Builds the safe from three generated meshes, so that the dial can turn and the plinth stretch
 * apart from the body. BuildSafeModel hangs the dial, the counter and the coin target under the
 * body, where they follow its scale, and returns references into the node tree.
 */
#include "level/blockers/safe/safe_model.h"

#include "level/blockers/model_parts.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr Color kIron = Color::Hex(0x62679b);
constexpr Color kDarkIron = Color::Hex(0x32325c);
constexpr Color kSteel = Color::Hex(0xd9e2f5);
constexpr Color kDullSteel = Color::Hex(0xa4b2d4);
constexpr Color kGold = Color::Hex(0xffc62e);
constexpr Color kDeepGold = Color::Hex(0xe8940f);
constexpr Color kNight = Color::Hex(0x1c1740);
constexpr float kDoorHeight = 0.27f;
constexpr Vec3 kDial{0, kDoorHeight, 0.095f};
constexpr Vec3 kWindow{0, kDoorHeight, -0.25f};

void AddSlab(MeshBuilder& m, Vec2 size, float radius, float height, Color color, Vec3 top) {
  m.Extrude(RoundedRectangleOutline(size, radius), height, 0.01f, color, {.at = top - kUp * height / 2.0f});
}

void ShapeBody(MeshBuilder& m) {
  m.Box({0.92f, 0.27f, 0.88f}, 0.06f, kIron, {.at = {0, 0.095f, -0.015f}});
  // Each slab ends higher than the one it lies on, at 0.24, 0.27, 0.282 and 0.292, so that no two
  // faces share a height and flicker.
  AddSlab(m, {0.77f, 0.77f}, 0.08f, 0.02f, kDarkIron, {0, 0.24f, -0.015f});
  AddSlab(m, {0.73f, 0.73f}, 0.065f, 0.04f, kSteel, {0, kDoorHeight, -0.015f});
  m.Cylinder(0.185f, 0.01f, 0, kDullSteel, {.at = kDial});
  AddSlab(m, {0.56f, 0.225f}, 0.06f, 0.02f, kGold, kWindow + kUp * 0.012f);
  AddSlab(m, {0.52f, 0.185f}, 0.045f, 0.02f, kNight, kWindow + kUp * 0.022f);
  m.SetSides(12);
  for (const float z : {-0.17f, 0.18f}) {
    m.Cylinder(0.036f, 0.14f, 0.015f, kGold, {.at = {-0.375f, 0.26f, z}, .turn = {90, 0, 0}});
  }
  for (const float x : {-0.295f, 0.295f}) m.Sphere(0.02f, kDullSteel, {.at = {x, kDoorHeight, 0.285f}});
}

void ShapeDial(MeshBuilder& m) {
  m.Torus(0.13f, 0.022f, kDeepGold, {.at = {0, 0.04f, 0}});
  m.Cylinder(0.075f, 0.08f, 0.015f, kGold, {.at = {0, 0.04f, 0}}).SetSides(12);
  m.Sphere(0.04f, Color::Hex(0xf5334d), {.at = {0, 0.075f, 0}});
  for (int spoke = 0; spoke < 6; ++spoke) {
    const Vec3 hub = kUp * 0.05f;
    // The spokes point to 30, 90 and so on up to 330 degrees, as far apart as the notches at which
    // the dial comes to rest.
    const Vec3 knob = hub + AngleAxis(60.0f * static_cast<float>(spoke) + 30, kUp) * kForward * 0.195f;
    m.Tube({hub, knob}, 0.019f, kGold).Sphere(0.034f, kGold, {.at = knob});
  }
}

void ShapePlinth(MeshBuilder& m) { AddSlab(m, Vec2(0.96f), 0.09f, 0.12f, kNight, Vec3(0)); }

}  // namespace

SafeModel BuildSafeModel(Node& safe) {
  Node& body = AddPart(safe, "Body", GeneratedMesh("safe", ShapeBody)).node();
  Node& dial = AddPart(body, "Dial", GeneratedMesh("safe_dial", ShapeDial), {.gloss = 0.7f}).node().SetPosition(kDial);
  // At 0.296 the text lies just above the window's dark slab, which ends at 0.292.
  Text& counter = AddInscription(body, kWindow + Vec3(0, 0.026f, -0.005f), 0.18f, kNight);
  counter.SetOutline(kClear, 0).node().SetSize(0.48f, 0.2f);
  // Coins aim at a child of the body, not of the dial, so the target neither spins nor swells with
  // it.
  return {.top_parent = body,
          .bottom_parent = AddPart(safe, "Plinth", GeneratedMesh("safe_plinth", ShapePlinth)).node(),
          .animation_parent = dial,
          .collection_parent = body.AddChild("Collection").SetPosition(kDial),
          .counter_text = counter};
}

}  // namespace brim
