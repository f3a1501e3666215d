/*
 * Builds the hammer from nodes and a generated mesh, and lets one animator run its whole life.
 * Play mirrors the model for its side of the screen and starts the Hit state, whose timed events
 * first set off the particles and later hand the object to its pool. The caller must therefore
 * place the node before Play and must not count on the hammer once Hit has ended.
 */
#include "level/powerups/hammer_component.h"

#include "core/pools/pool_service.h"
#include "level/effects/effect_looks.h"
#include "level/powerups/tool_camera.h"
#include "level/powerups/tool_looks.h"
#include "platform/animation/animator.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

using namespace tool_looks;

constexpr const char* ANIMATOR_HIT = "Hit";
constexpr const char* ANIMATOR_ROOT = "Root";

// From the grip, which it swings about, to the middle of the head.
constexpr float kArm = 1.45f;
constexpr float kHeadLength = 1.15f;
constexpr float kGoneSeconds = 0.95f;
// Long enough for the last splinter to fall.
constexpr float kEndSeconds = 1.3f;
// The swing leans away from the camera, which would otherwise see it from straight above.
constexpr float kLeanDegrees = 42;

// Lies along -x from its grip, with the head upright.
Mesh HammerMesh() {
  return GeneratedMesh("hammer", [](MeshBuilder& m) {
    constexpr Vec3 kAlongX{0, 0, 90};
    // Runs from x = -1.9 to 0.05, a length of 1.95 centred on -0.925, so the far end sticks out
    // 0.08 beyond the red part of the head, which ends at -1.82.
    m.Cylinder(0.1f, kArm + 0.5f, 0.04f, kWood, {.at = {-kArm / 2 - 0.2f, 0, 0}, .turn = kAlongX});
    m.Cylinder(0.135f, 0.55f, 0.06f, Color::Hex(0x9a5cf5), {.at = {-0.15f, 0, 0}, .turn = kAlongX});
    m.Sphere(0.17f, kBrass, {.at = {0.16f, 0, 0}});
    m.Cylinder(0.15f, 0.14f, 0.04f, kBrass, {.at = {-kArm + 0.4f, 0, 0}, .turn = kAlongX});
    m.Cylinder(0.37f, kHeadLength - 0.2f, 0.05f, kRed, {.at = {-kArm, 0, 0}});
    for (const float end : {-1.0f, 1.0f}) {
      m.Cylinder(0.43f, 0.24f, 0.09f, kBrass, {.at = {-kArm, end * (kHeadLength / 2 - 0.12f), 0}});
    }
    m.Extrude(StarOutline(5, 0.22f, 0.1f), 0.1f, 0.02f, looks::kCream, {.at = {-kArm, 0, -0.35f}, .turn = {-90, 0, 0}});
  });
}

std::vector<ParticleStyle> HitLooks() {
  return {looks::Shockwave(kWhite, 3), looks::Smoke({kWhite, looks::kCream}, 9, 0.6f), looks::Flash(kBrass, 2.4f),
          looks::Sparks({kWhite, kBrass}, 12, 1.5f), looks::Debris(Sprite("fx/star"), {kBrass, kWhite}, 8, 0.34f)};
}

}  // namespace

HammerComponent::HammerComponent()
    : animator_(node().Add<Animator>()),
      hit_particle_(node().AddChild("HitParticle").Add<ParticleSystem>(HitLooks())),
      side_(node().AddChild("Side").SetPosition({0, 0.25f, 0})) {
  Node& lean = side_.AddChild("Lean").SetEuler({kLeanDegrees, 0, 0});
  // The head lies kArm to the left of the grip and reaches kHeadLength / 2 down, so at angle 0 the
  // middle of its lower face rests on the origin of Lean. Change this offset and the mesh
  // together, or the blow lands beside the target.
  Node& grip = lean.AddChild("Grip").SetLayer(kToolLayer).SetPosition({kArm, kHeadLength / 2, 0});
  grip.Add<MeshRenderer>(HammerMesh(), kLacquer);

  constexpr float kRaised = kStrikeSeconds - 0.1f;
  // Scale 0 keeps the hammer unseen until Play.
  animator_.AddState(ANIMATOR_ROOT).Scale(grip, {{0, 0}});
  // The squash scales Lean about its origin, where the head touches, so the struck face stays put
  // while the hammer flattens.
  animator_.AddState(ANIMATOR_HIT, kEndSeconds)
      .Scale(grip, {{0, 0}, {0.2f, 1, Ease::OutBack}, {kGoneSeconds - 0.2f, 1}, {kGoneSeconds, 0, Ease::InBack}})
      .Angle(grip, {{0, -35},
                    {kRaised, -75, Ease::OutQuad},
                    {kStrikeSeconds, 0, Ease::InQuad},
                    {kStrikeSeconds + 0.08f, 0},
                    {kGoneSeconds, -40, Ease::OutCubic}})
      .Stretch(lean, {{kStrikeSeconds, Vec3(1)},
                      {kStrikeSeconds + 0.04f, {1.04f, 0.75f, 1.1f}},
                      {kStrikeSeconds + 0.2f, Vec3(1), Ease::OutBack}})
      .Event(kStrikeSeconds, [this] { PlayHitEffect(); })
      .Event(kEndSeconds, [this] { OnCompleted(); });
  animator_.SetDefaultState(ANIMATOR_ROOT);
}

void HammerComponent::Play() {
  // Unmirrored, the handle reaches out to the right; for a point at x > 0 the mirror turns it to
  // the left.
  side_.SetScale({node().WorldPosition().x > 0 ? -1 : 1, 1, 1});
  animator_.Play(ANIMATOR_HIT);
}

void HammerComponent::PlayHitEffect() { hit_particle_.Play(); }

void HammerComponent::OnCompleted() { PoolService::Instance()->Add(EPoolId::Hammer, *this); }

}  // namespace brim
