/*
 * Builds the whole turf as one mesh: two slabs, flat tufts, upright tufts and a daisy. Tufts and
 * daisy are made once at the origin as plain mesh data, then placed with their own turn and scale.
 */
#include "level/blockers/grass/grass_model.h"

#include "level/blockers/model_parts.h"
#include "platform/draw/shapes.h"

namespace brim {
namespace {

constexpr Color kLawn = Color::Hex(0x52bf3a);
constexpr Color kMown = Color::Hex(0x3aa632);
constexpr Color kShoot = Color::Hex(0xa5f05c);
constexpr Color kShade = Color::Hex(0x27932c);

// Three blades that fan out from the origin, lying flat and pointing up the board.
MeshData Tuft(Color side, Color middle) {
  const Outline blade{{-0.035f, 0}, {0.035f, 0}, {0.04f, 0.09f}, {0, 0.22f}, {-0.04f, 0.09f}};
  MeshBuilder m;
  for (const float lean : {-1.0f, 1.0f}) {
    // The factor of -1 or 1 mirrors the outer blades. They are thinner than the middle one, which
    // therefore shows on top where they overlap.
    m.Extrude(blade, 0.01f, 0, side, {.at = {0.025f * lean, 0, 0}, .turn = {0, 30 * lean, 0}, .scale = Vec3(0.85f)});
  }
  return m.Extrude(blade, 0.016f, 0, middle).data();
}

MeshData Daisy() {
  MeshBuilder m;
  m.SetSides(10);
  for (const float turn : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
    // Five petals, 72 degrees apart. Their inner edges reach to 0.018 from the centre, well under
    // the yellow heart of radius 0.036.
    m.Cylinder(0.04f, 0.02f, 0, kWhite, {.at = AngleAxis(turn, kUp) * kForward * 0.058f});
  }
  return m.Sphere(0.036f, Color::Hex(0xffc62e), {.at = {0, 0.01f, 0}}).data();
}

void ShapeTurf(MeshBuilder& m) {
  m.Extrude(RoundedRectangleOutline(Vec2(1.05f), 0.17f), 0.07f, 0, kShade, {.at = {0, -0.085f, 0}});
  // Centred at -0.03 and 0.06 thick, so the lawn's surface lies exactly at height 0. The darker
  // slab below is wider by 0.015 on each side and shows as a rim.
  m.Extrude(RoundedRectangleOutline(Vec2(1.02f), 0.17f), 0.06f, 0.025f, kLawn, {.at = {0, -0.03f, 0}});
  // Flush with the lawn, so that coins and the aim's highlight lie over them.
  const MeshData flat = Tuft(kMown, kMown);
  for (const Vec2 at : {Vec2(-0.18f, -0.12f), Vec2(0.2f, -0.02f), Vec2(-0.02f, 0.18f), Vec2(0.04f, -0.36f)}) {
    // Squeezed to a fifth of their thickness, these tufts rise less than 0.003 above the lawn.
    m.Add(flat, {.at = {at.x, 0.001f, at.y}, .scale = {0.8f, 0.2f, 0.8f}});
  }
  const MeshData upright = Tuft(kShade, kShoot);
  for (const Vec2 at : {Vec2(-0.39f, -0.46f), Vec2(-0.39f, 0.32f), Vec2(0.39f, 0.34f), Vec2(0.41f, -0.42f)}) {
    // Tipping by -40 degrees lifts the tips off the lawn. The turn follows x, so tufts lean
    // outward: about -10 degrees at x = -0.39.
    m.Add(upright, {.at = {at.x, 0.01f, at.y}, .turn = {-40, at.x * 25, 0}, .scale = Vec3(1.15f)});
  }
  m.Add(Daisy(), {.at = {0.35f, 0.07f, -0.44f}, .turn = {-20, 0, 0}});
}

}  // namespace

void BuildGrassModel(Node& grass) { AddPart(grass, "Turf", GeneratedMesh("grass", ShapeTurf), {.gloss = 0.05f}); }

}  // namespace brim
