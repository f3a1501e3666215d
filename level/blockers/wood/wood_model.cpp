/*
 * Shapes the crate's two layers as separate meshes under one body, so that each can be switched
 * off while both jolt together. The lid encloses the planks, which come into view when it is
 * hidden.
 */
#include "level/blockers/wood/wood_model.h"

#include "level/blockers/model_parts.h"
#include "platform/draw/shapes.h"

namespace brim {
namespace {

constexpr Color kPale = Color::Hex(0xf3c07c);
constexpr Color kPine = Color::Hex(0xe8a85c);
constexpr Color kOak = Color::Hex(0xd58c40);
constexpr Color kBark = Color::Hex(0x96541f);
constexpr Color kGap = Color::Hex(0x57290e);
constexpr Color kNail = Color::Hex(0xdfe7f7);
constexpr Material kTimber{.gloss = 0.15f};

void ShapePlanks(MeshBuilder& m) {
  m.SetSides(10).Box({0.84f, 0.26f, 0.82f}, 0.02f, kGap, {.at = {0, 0.13f, 0}});
  // The two courses leave a gap of 0.02 between them, through which the dark core shows.
  for (const float y : {0.065f, 0.195f}) m.Box({0.88f, 0.11f, 0.87f}, 0.025f, kOak, {.at = {0, y, 0}});
  for (const float row : {-1.0f, 0.0f, 1.0f}) {
    const Vec3 middle(0.012f * row, 0.29f, 0.295f * row);
    m.Box({0.89f, 0.08f, 0.26f}, 0.025f, row == 0 ? kPale : kPine, {.at = middle, .turn = {0, row == 0 ? -2 : 2, 0}});
    for (const float x : {-0.36f, 0.36f}) m.Cylinder(0.028f, 0.09f, 0, kBark, {.at = middle + Vec3(x, 0, 0)});
    // A little taller than the plank, 0.086 against 0.08, so the strips stand out of its face by
    // 0.003.
    m.Box({0.34f, 0.086f, 0.018f}, 0, kOak, {.at = middle + Vec3(0.09f * row - 0.04f, 0, 0.05f)});
    m.Box({0.2f, 0.086f, 0.018f}, 0, kOak, {.at = middle + Vec3(0.1f - 0.12f * row, 0, -0.05f)});
  }
}

void ShapeLid(MeshBuilder& m) {
  m.SetSides(10).Box({0.9f, 0.44f, 0.9f}, 0.02f, kGap, {.at = {0, 0.22f, 0}});
  for (const float x : {-0.27f, -0.09f, 0.09f, 0.27f}) {
    m.Box({0.16f, 0.45f, 0.92f}, 0, kBark, {.at = {x, 0.225f, 0}});
  }
  for (const float side : {-1.0f, 1.0f}) {
    // The two braces cross, so one lies 0.016 higher to keep their faces apart.
    m.Box({1.06f, 0.06f, 0.14f}, 0.02f, kPale, {.at = {0, 0.48f + 0.008f * side, 0}, .turn = {0, 45 * side, 0}});
    m.Box({0.16f, 0.53f, 0.96f}, 0.03f, kOak, {.at = {0.405f * side, 0.265f, 0}});
    m.Box({0.98f, 0.14f, 0.16f}, 0.03f, kPine, {.at = {0, 0.485f, 0.405f * side}});
    for (const float x : {-0.405f, 0.405f}) {
      // Centred on the top of the pine bar, at 0.485 + 0.07, so the upper half of each nail shows.
      m.Sphere(0.042f, kNail, {.at = {x, 0.555f, 0.405f * side}, .scale = {1, 0.5f, 1}});
    }
  }
  m.Box({0.98f, 0.12f, 0.1f}, 0.03f, kOak, {.at = {0, 0.06f, -0.435f}});
}

}  // namespace

WoodModel BuildWoodModel(Node& wood) {
  AddGroundShadow(wood, Vec2(0.96f));
  Node& body = wood.AddChild("Body");
  // UpdatePartials counts on this order, planks at 0 and lid at 1. A larger kMaxWoodHealth needs
  // another part here, as the array would otherwise end in null pointers that it dereferences.
  return {body,
          {&AddPart(body, "Planks", GeneratedMesh("wood_planks", ShapePlanks), kTimber).node(),
           &AddPart(body, "Lid", GeneratedMesh("wood_lid", ShapeLid), kTimber).node()}};
}

}  // namespace brim
