/*
 * Builds the cannon from generated meshes and plays its shot as one animator state. The Root state
 * holds the resting pose; the Play state times the squash, the recoil, the ball's flight and the
 * particles on a single timeline. The wheels aren't on it: OnLateUpdate derives their angle from
 * where the carriage stands. CannonPowerUpCoroutine compares the position of the ball's parent
 * with the cells, so changing the flight also changes when cells are hit.
 */
#include "level/powerups/cannon_component.h"

#include "level/effects/effect_looks.h"
#include "level/powerups/tool_looks.h"
#include "platform/animation/animator.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

using namespace tool_looks;

constexpr const char* ANIMATOR_PLAY = "Play";
constexpr const char* ANIMATOR_ROOT = "Root";

constexpr Color kIron = Color::Hex(0x565b94);
constexpr Color kFlame = Color::Hex(0xff8f2e);

// Serves as the wheels' size, the height of their axle and the divisor of the rolling angle; the
// three must agree or the wheels would sink, float or slip.
constexpr float kWheelRadius = 0.4f;
constexpr Vec3 kCarriageRest{0, 0, -0.45f};
constexpr Vec3 kMuzzle{0, 0.75f, 0.5f};
constexpr float kRecoil = 0.45f;
// In the world, so that the ball is as fast on a small board as on a large one.
constexpr float kBallRange = 26;
// With kBallRange this makes 26 / 0.8 = 32.5 world units per second, at an even pace.
constexpr float kBallSeconds = 0.8f;

// Points along +z from its pivot.
Mesh BarrelMesh() {
  return GeneratedMesh("cannon_barrel", [](MeshBuilder& m) {
    // The round shapes stand along y, so a quarter turn about x lays them along the barrel.
    constexpr Vec3 kAlongZ{90, 0, 0};
    m.Sphere(0.42f, kIron, {.at = {0, 0, -0.2f}});
    m.Cone(0.42f, 0.3f, 1.1f, kIron, {.at = {0, 0, 0.35f}, .turn = kAlongZ});
    m.Cylinder(0.38f, 0.22f, 0.09f, kBrass, {.at = {0, 0, 0.88f}, .turn = kAlongZ});
    // The dark bore. The brass ring ends at 0.88 + 0.22 / 2 = 0.99, and this disc reaches 1.00, so
    // it shows in front of the ring instead of vanishing inside it.
    m.Cylinder(0.26f, 0.02f, 0, kInk, {.at = {0, 0, 0.99f}, .turn = kAlongZ});
    m.Torus(0.37f, 0.055f, kBrass, {.at = {0, 0, 0.25f}, .turn = kAlongZ});
    m.Sphere(0.12f, kBrass, {.at = {0, 0, -0.66f}});
    m.Extrude(StarOutline(5, 0.19f, 0.085f), 0.1f, 0.02f, kBrass, {.at = {0, 0.39f, -0.14f}});
  });
}

Mesh CarriageMesh() {
  return GeneratedMesh("cannon_carriage", [](MeshBuilder& m) {
    m.Box({0.92f, 0.3f, 1.2f}, 0.1f, kRed, {.at = {0, 0.28f, -0.25f}});
    m.Box({0.4f, 0.2f, 0.5f}, 0.08f, kRed, {.at = {0, 0.16f, -0.9f}});
  });
}

// Both wheels share one mesh centred on the axle, so turning one node rolls the pair.
Mesh WheelsMesh() {
  return GeneratedMesh("cannon_wheels", [](MeshBuilder& m) {
    constexpr Vec3 kAlongX{0, 0, 90};
    constexpr int kStuds = 8;
    for (const float x : {-0.58f, 0.58f}) {
      m.Cylinder(kWheelRadius, 0.22f, 0.06f, kWood, {.at = {x, 0, 0}, .turn = kAlongX});
      m.Cylinder(0.13f, 0.4f, 0.06f, kBrass, {.at = {x, 0, 0}, .turn = kAlongX});
      for (int stud = 0; stud < kStuds; ++stud) {
        // Eight studs stand 45 degrees apart. The same turn places a stud and tilts it: stud 2 is
        // turned by 90 degrees and sits 0.39 from the axle along z. Being 0.07 thick, the studs
        // stick out 0.025 past the rim and make the rolling visible.
        const Vec3 turn{360.0f * static_cast<float>(stud) / kStuds, 0, 0};
        m.Box({0.25f, 0.07f, 0.1f}, 0.02f, kDarkWood,
              {.at = Vec3(x, 0, 0) + FromEuler(turn) * kUp * (kWheelRadius - 0.01f), .turn = turn});
      }
    }
  });
}

Mesh BallMesh() {
  return GeneratedMesh("cannon_ball", [](MeshBuilder& m) { m.Sphere(0.3f, Color::Hex(0x3a3766)); });
}

std::vector<ParticleStyle> MuzzleLooks() {
  return {looks::Smoke({kWhite, looks::kCream}, 10, 0.75f), looks::Flash(kFlame, 3, 0),
          looks::Sparks({kBrass, kFlame, kWhite}, 14, 1.5f, 0)};
}

// The puffs stay where they are emitted, behind the ball. At 110 a second and 32.5 units a second
// they are about 0.3 apart, less than their starting size, so the trail looks unbroken.
ParticleStyle TrailLooks() {
  return {.sprite = Sprite("fx/puff"),
          .colors = {kFlame, kBrass, looks::kCream},
          .rate = 110,
          .life = {0.2f, 0.4f},
          .offset = kForward * -0.55f,
          .box = {0.15f, 0.15f, 0.4f},
          .speed = 0.5f,
          .left_behind = true,
          .size = {0.45f, 0.7f},
          .end_size = 0.15f,
          .angle = {0, 360}};
}

}  // namespace

// Members are initialised in the order of their declaration in the class. The wheels need the
// carriage and the ball's trail needs the ball's parent, so those must stay declared first.
CannonComponent::CannonComponent()
    : animator_(node().Add<Animator>()),
      carriage_(node().AddChild("Carriage")),
      wheels_(carriage_.AddChild("Wheels").SetPosition(kUp * kWheelRadius)),
      ball_parent_(node().AddChild("BallParent")),
      fire_particle_(node().AddChild("FireParticle").SetPosition(kMuzzle).Add<ParticleSystem>(MuzzleLooks())),
      fire_ball_particle_(ball_parent_.AddChild("FireBallParticle").Add<ParticleSystem>(TrailLooks())) {
  // The shadow hangs on the carriage, so it moves back with the recoil.
  AddShadow(carriage_, {1.5f, 1.9f});
  carriage_.Add<MeshRenderer>(CarriageMesh());
  wheels_.Add<MeshRenderer>(WheelsMesh());
  Node& barrel = carriage_.AddChild("Barrel").SetPosition({0, 0.66f, 0}).SetEuler({-6, 0, 0});
  barrel.Add<MeshRenderer>(BarrelMesh(), kLacquer);
  AddFiringAnimation(barrel);
}

// The ball is a child of the moving parent and is hidden by its own scale, so the trail beside it
// keeps its size. The Root state puts every animated node back to rest.
void CannonComponent::AddFiringAnimation(Node& barrel) {
  Node& ball = ball_parent_.AddChild("Ball");
  ball.Add<MeshRenderer>(BallMesh(), kLacquer);

  animator_.AddState(ANIMATOR_ROOT)
      .Position(carriage_, {{0, kCarriageRest}})
      .Position(ball_parent_, {{0, kMuzzle}})
      .Scale(barrel, {{0, 1}})
      .Scale(ball, {{0, 0}});

  // 0.375 + 0.8 = 1.175 seconds after Play.
  constexpr float kLanded = kFireSeconds + kBallSeconds;
  // The barrel squashes until 0.335 s, shoots long by 0.405 s and settles by 0.775 s. The carriage
  // recoils from z -0.45 to -0.9 within 0.12 s of the shot, then creeps back until the end. The
  // flight is divided by the cannon's scale: at a scale of 0.5 the ball's parent moves 52 local
  // units to cover 26 in the world. The ball shrinks away in the last 0.1 s.
  animator_.AddState(ANIMATOR_PLAY, kLanded)
      .Stretch(barrel, {{0, Vec3(1)},
                        {kFireSeconds - 0.04f, {1.3f, 1.3f, 0.72f}},
                        {kFireSeconds + 0.03f, {0.88f, 0.88f, 1.25f}},
                        {kFireSeconds + 0.4f, Vec3(1), Ease::OutElastic}})
      .Position(carriage_, {{kFireSeconds, kCarriageRest},
                            {kFireSeconds + 0.12f, kCarriageRest - kForward * kRecoil, Ease::OutCubic},
                            {kLanded, kCarriageRest}})
      .Scale(ball, {{kFireSeconds - 0.01f, 0}, {kFireSeconds, 1}, {kLanded - 0.1f, 1}, {kLanded, 0}})
      .Value({{kFireSeconds, 0}, {kLanded, kBallRange, Ease::Linear}},
             [this](float flown) { ball_parent_.SetPosition(kMuzzle + kForward * flown / node().scale().z); })
      .Event(kFireSeconds, [this] { PlayFireParticle(); })
      .Event(kFireSeconds, [this] { PlayFireBallParticle(); })
      .Event(kLanded, [this] { StopFireBallParticle(); });
  animator_.SetDefaultState(ANIMATOR_ROOT);
}

// Returns at once; the shot follows kFireSeconds later, and callers wait by the same constant to
// stay in step.
void CannonComponent::Play() { animator_.Play(ANIMATOR_PLAY); }

void CannonComponent::OnLateUpdate() {
  // The angle comes from the position instead of being summed up, so it can't drift, and the
  // recoil turns the wheels too. At scale 1 a full turn takes 2 * pi * 0.4, about 2.5 units.
  const float rolled = carriage_.WorldPosition().z / node().scale().z;
  wheels_.SetEuler({glm::degrees(rolled / kWheelRadius), 0, 0});
}

void CannonComponent::PlayFireParticle() { fire_particle_.Play(); }

void CannonComponent::PlayFireBallParticle() { fire_ball_particle_.Play(); }

void CannonComponent::StopFireBallParticle() { fire_ball_particle_.Stop(); }

}  // namespace brim
