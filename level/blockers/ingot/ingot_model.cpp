/*
 * Builds the ingot's meshes and both of its animation states in code. BuildIngotModel adds the
 * tray, the glitter and one node for each entry of kBars, and writes that node's tracks into Idle
 * and Run as it goes. Run ends with the parts at scale 0, so Idle has to set their scale, position
 * and turn again before the model can be reused.
 */
#include "level/blockers/ingot/ingot_model.h"

#include <array>

#include "level/blockers/model_parts.h"
#include "level/effects/effect_looks.h"
#include "platform/animation/animator.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Color kGold = Color::Hex(0xffdc45);
constexpr Color kBrightGold = Color::Hex(0xffe765);
constexpr Color kFlank = Color::Hex(0xf9ae17);
constexpr Color kDeepGold = Color::Hex(0xe8940f);

struct Bar {
  Vec3 rest;
  // Where it leaps to, and how it has turned by then.
  Vec3 peak;
  // In degrees, and reached at the end of the run, 0.14 s after the peak; -380 is one whole turn
  // and 20 degrees more.
  Vec3 turn;
};

constexpr std::array<Bar, 3> kBars{{
    {{-0.23f, 0.08f, -0.04f}, {-0.3f, 0.8f, -0.2f}, {-30, -35, 20}},
    {{0.23f, 0.08f, -0.04f}, {0.3f, 0.9f, -0.2f}, {-30, 35, -20}},
    {{0, 0.3f, 0.04f}, {0, 1.6f, 0.1f}, {-380, 0, 0}},
}};

void ShapeBar(MeshBuilder& m) {
  // A four-sided cone, drawn out.
  m.SetSides(4).SetShading(Shading::Faceted);
  // A radius of 0.707 makes a square of side 1, so the scale is the size of the foot, 0.44 by
  // 0.72. The top is 0.52 / 0.707 = 0.735 of that, about 0.32 by 0.53, which is the plate laid on
  // it next.
  m.Cone(0.707f, 0.52f, 0.2f, kFlank, {.at = {0, 0.1f, 0}, .scale = {0.44f, 1, 0.72f}});
  m.Extrude(RoundedRectangleOutline({0.32f, 0.53f}, 0.02f), 0.03f, 0.015f, kGold, {.at = {0, 0.205f, 0}});
  m.Extrude(StarOutline(5, 0.1f, 0.048f), 0.01f, 0, kDeepGold, {.at = {0, 0.222f, -0.005f}});
  m.Box({0.14f, 0.01f, 0.03f}, 0, kWhite, {.at = {-0.065f, 0.222f, 0.17f}, .turn = {0, -45, 0}});
}

void ShapeTray(MeshBuilder& m) {
  m.Extrude(RoundedRectangleOutline(Vec2(0.98f), 0.13f), 0.08f, 0.03f, Color::Hex(0x8f2450), {.at = {0, 0.04f, 0}});
}

}  // namespace

Animator& BuildIngotModel(Node& ingot) {
  constexpr float kCrouch = 0.07f, kPeak = 0.36f, kEnd = kIngotRunSeconds;
  Node& tray = AddPart(ingot, "Tray", GeneratedMesh("ingot_tray", ShapeTray), {.gloss = 0}).node();
  AddGroundShadow(tray, Vec2(0.98f));
  ParticleSystem& glitter = ingot.AddChild("Glitter").Add<ParticleSystem>(
      std::vector{looks::Flash(kBrightGold, 2, 1), looks::Sparks({kBrightGold, kWhite}, 12, 0.9f, 1)});

  Animator& animator = ingot.Add<Animator>();
  Animation& idle = animator.AddState("Idle").Scale(tray, {{0, 1}});
  Animation& run = animator.AddState("Run", kEnd).Scale(tray, {{0.25f, 1}, {kEnd, 0, Ease::InBack}});
  // Goes off as the bars reach their peak and their largest scale, 1.15.
  run.Event(kPeak, [&glitter] { glitter.Play(); });
  for (const Bar& bar : kBars) {
    Node& node = AddPart(ingot, "Bar", GeneratedMesh("ingot_bar", ShapeBar), {.gloss = 0.7f}).node();
    idle.Position(node, {{0, bar.rest}}).Euler(node, {{0, Vec3(0)}}).Scale(node, {{0, 1}});
    run.Position(node, {{kCrouch, bar.rest}, {kPeak, bar.peak, Ease::OutCubic}})
        .Euler(node, {{kCrouch, Vec3(0)}, {kEnd, bar.turn, Ease::OutQuad}})
        .Scale(node, {{0, 1}, {kCrouch, 0.88f}, {kPeak, 1.15f}, {kEnd, 0, Ease::InQuad}});
  }
  animator.SetDefaultState("Idle");
  return animator;
}

}  // namespace brim
