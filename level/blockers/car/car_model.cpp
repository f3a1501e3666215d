/*
 * Models the car from boxes, spheres and cylinders and sets it up in two nested nodes. The root
 * takes the heading, while the body inside it takes the bounce and the wheelie along with the
 * shell and the exhaust.
 */
#include "level/blockers/car/car_model.h"

#include "level/blockers/model_parts.h"
#include "level/effects/effect_looks.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Color kPaint = Color::Hex(0xff4257);
constexpr Color kGlass = Color::Hex(0xb8ecff);
constexpr Color kTyre = Color::Hex(0x35305e);
constexpr Color kChrome = Color::Hex(0xe6edfb);

Mesh CarMesh() {
  return GeneratedMesh("car", [](MeshBuilder& m) {
    m.Box({0.6f, 0.26f, 0.94f}, 0.12f, kPaint, {.at = {0, 0.02f, 0}});
    m.Box({0.5f, 0.34f, 0.58f}, 0.13f, kGlass, {.at = {0, 0.17f, -0.05f}});
    // At 0.515 wide against the glass's 0.5, this band stands out by 0.0075 on either side.
    m.Box({0.515f, 0.3f, 0.06f}, 0.03f, kPaint, {.at = {0, 0.18f, -0.08f}});
    m.Box({0.46f, 0.08f, 0.42f}, 0.04f, kPaint, {.at = {0, 0.325f, -0.09f}});
    const Outline arrow = {{0, 0.18f},        {0.165f, 0},  {0.065f, 0}, {0.065f, -0.15f},
                           {-0.065f, -0.15f}, {-0.065f, 0}, {-0.165f, 0}};
    m.Extrude(arrow, 0.02f, 0, kWhite, {.at = {0, 0.37f, -0.1f}});

    m.SetSides(14);
    // Here `side` means front or back for the bumpers, but left or right for the lights and
    // wheels.
    for (const float side : {-1.0f, 1.0f}) {
      m.Box({0.5f, 0.08f, 0.09f}, 0.04f, kChrome, {.at = {0, -0.07f, side * 0.46f}});
      m.Sphere(0.075f, Color::Hex(0xffe96b), {.at = {side * 0.18f, 0.09f, 0.41f}});
      m.Sphere(0.05f, Color::Hex(0xa3122f), {.at = {side * 0.19f, 0.07f, -0.43f}});
      for (const float z : {-0.27f, 0.27f}) {
        // The turn lays the axle along x. Radius 0.15 at height -0.1 reaches down to -0.25, which
        // the rest height of 0.25 brings to the ground.
        const Placement wheel{.at = {side * 0.3f, -0.1f, z}, .turn = {0, 0, 90}};
        m.Cylinder(0.15f, 0.16f, 0.05f, kTyre, wheel).Cylinder(0.075f, 0.18f, 0.02f, kChrome, wheel);
      }
    }
  });
}

}  // namespace

CarModel BuildCarModel(Node& car) {
  Node& root = car.AddChild("Root");
  // Hangs on the root, so it stays flat while the body tilts.
  AddGroundShadow(root, {0.74f, 0.94f});
  Node& body = root.AddChild("Body").SetPosition(kCarRestPosition);
  AddPart(body, "Shell", CarMesh());
  return {root, body, body.AddChild("Trail").Add<ParticleSystem>(looks::Exhaust({0, 0, -0.5f}, -kForward))};
}

}  // namespace brim
