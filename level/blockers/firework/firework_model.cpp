/*
 * Generates the rack and its rockets. One function turns a slot's x into a placement, used both
 * for the socket built into the rack and for the anchor of the rocket, so the two line up. Anchors
 * are handed back in the order of the slots. Sockets belong to the rack's mesh and stay behind
 * when a rocket leaves.
 */
#include "level/blockers/firework/firework_model.h"

#include "core/levels/level_cell_data.h"
#include "level/blockers/model_parts.h"
#include "level/effects/effect_looks.h"
#include "platform/draw/image.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Color kRed = Color::Hex(0xff4257);
constexpr Color kBlue = Color::Hex(0x2f8dff);
constexpr Color kNavy = Color::Hex(0x24307e);

// From the middle outward, so that a rack that is not full stays balanced.
constexpr float kSlotX[kMaxFireworkHealth] = {-0.11f, 0.11f, -0.33f, 0.33f};
constexpr float kLean = 58;
constexpr float kFanDegreesPerUnit = 22;

Placement SlotPlacement(float x) {
  return {.at = {x, 0.46f, -0.1f - std::abs(x) * 0.15f}, .turn = {kLean, x * kFanDegreesPerUnit, 0}};
}

Mesh RackMesh() {
  return GeneratedMesh("firework", [](MeshBuilder& m) {
    m.Extrude(RoundedRectangleOutline(Vec2(0.98f), 0.16f), 0.2f, 0.04f, kBlue, {.at = {0, 0.1f, 0}});
    m.Extrude(RoundedRectangleOutline(Vec2(0.84f), 0.1f), 0.02f, 0, kNavy, {.at = {0, 0.2f, 0}});
    m.Box({0.88f, 0.24f, 0.09f}, 0.04f, looks::kGold, {.at = {0, 0.3f, 0.08f}});
    MeshBuilder socket;
    // Modelled in the rocket's own space, below its middle. The body ends at -0.25 and the socket
    // reaches up to -0.24, so the rocket's foot just sits in it.
    socket.SetSides(14).Cylinder(0.1f, 0.14f, 0.03f, looks::kGold, {.at = {0, -0.31f, 0}});
    for (const float x : kSlotX) m.Add(socket.data(), SlotPlacement(x));
  });
}

Mesh RocketMesh() {
  return GeneratedMesh("rocket", [](MeshBuilder& m) {
    m.SetSides(14).Cylinder(0.082f, 0.5f, 0.02f, kWhite);
    // The stripes are 0.003 wider than the body, which keeps their surface clear of the white
    // beneath.
    for (const float y : {-0.05f, 0.11f}) m.Cylinder(0.085f, 0.075f, 0, kRed, {.at = {0, y, 0}, .turn = {0, 0, 14}});
    // Pairs of radius and height. The profile starts and ends at radius 0, which closes the nose,
    // and it starts 0.03 below the body's top to leave no gap.
    m.Lathe({{0, 0.22f}, {0.118f, 0.22f}, {0.118f, 0.25f}, {0.06f, 0.38f}, {0, 0.47f}}, kRed);
    const Outline fins = {{-0.125f, -0.28f}, {0, -0.22f}, {0.125f, -0.28f}, {0.085f, -0.09f}, {-0.085f, -0.09f}};
    // The outline is drawn flat; -90 degrees about x stands it upright along the rocket. Two of
    // them at right angles make four fins.
    for (const float turn : {0.0f, 90.0f}) m.Extrude(fins, 0.035f, 0, Color::Hex(0x5cc0ff), {.turn = {-90, turn, 0}});
  });
}

}  // namespace

std::vector<Node*> BuildFireworkModel(Node& firework) {
  AddPart(firework, "Rack", RackMesh());
  std::vector<Node*> anchors;
  for (const float x : kSlotX) {
    const Placement slot = SlotPlacement(x);
    anchors.push_back(&firework.AddChild("Anchor").SetPosition(slot.at).SetEuler(slot.turn));
  }
  return anchors;
}

RocketModel BuildRocketModel(Node& rocket) {
  AddPart(rocket, "Body", RocketMesh());
  Node& shadow = rocket.AddChild("Shadow").SetPosition({0.03f, 0.05f, 0.1f}).SetSize(0.2f, 0.6f);
  shadow.Add<Image>(kBlack.WithAlpha(0.3f)).SetRadius(Image::kRound).SetSoftness(0.06f);
  // The exhaust starts at -0.3, just below the body's end, and blows away from the nose.
  return {shadow, rocket.AddChild("Trail").Add<ParticleSystem>(looks::Exhaust({0, -0.3f, 0}, -kUp))};
}

}  // namespace brim
