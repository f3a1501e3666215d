/*
 * Builds the magnet as nested nodes so that its movements do not fight over one transform: the
 * flight scales the root, punches scale the renderer parent, and the tremble turns the model. The
 * poles that receive coins hang from the root, so the coins follow the flight but not the punch or
 * the tremble. Play starts the looping effects, and OnRecycle resets the punched scale for the
 * next use.
 */
#include "level/powerups/magnet_component.h"

#include "core/common/game_utils.h"
#include "level/powerups/tool_camera.h"
#include "level/powerups/tool_looks.h"
#include "platform/animation/animator.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

using namespace tool_looks;

constexpr const char* kShakeState = "Shake";
constexpr float kShakeSeconds = 0.16f;
constexpr float kShakeDegrees = 4;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.25f;

constexpr Color kField = Color::Hex(0x9ceaff);
// Between its poles. It leans back so that the camera sees the whole horseshoe.
constexpr Vec3 kHover{0, 1.8f, -0.5f};
constexpr float kLeanDegrees = 50;
constexpr float kPoleX = 0.42f;
constexpr float kThickness = 0.21f;

// Stands on its poles.
Mesh MagnetMesh() {
  return GeneratedMesh("magnet", [](MeshBuilder& m) {
    constexpr float kPoleLength = 0.3f, kLegLength = 0.7f;
    constexpr int kBendSteps = 14;
    // The tube climbs from (0.42, 0.3) to the bend at height 0.7, tops out at 1.12 and comes down
    // to (-0.42, 0.3). The pale caps span heights -0.02 to 0.32 and so overlap its ends by 0.02.
    std::vector<Vec3> path{{kPoleX, kPoleLength, 0}};
    for (int step = 0; step <= kBendSteps; ++step) {
      const float angle = kPi * static_cast<float>(step) / kBendSteps;
      path.emplace_back(kPoleX * std::cos(angle), kLegLength + kPoleX * std::sin(angle), 0);
    }
    path.emplace_back(-kPoleX, kPoleLength, 0);
    m.Tube(path, kThickness, kRed);
    for (const float x : {-kPoleX, kPoleX}) {
      m.Cylinder(kThickness + 0.025f, kPoleLength + 0.04f, 0.06f, Color::Hex(0xf2f6ff),
                 {.at = {x, kPoleLength / 2, 0}});
    }
  });
}

// The ring's offset undoes kHover except for 0.2 of height, so it appears just above the ground
// under the magnet, while the streaks stay around the poles.
std::vector<ParticleStyle> VacuumLooks() {
  return {{.sprite = Sprite("fx/ring"),
           .colors = {kField},
           .facing = ParticleFacing::Ground,
           .rate = 9,
           .life = 0.4f,
           .offset = {0, -kHover.y + 0.2f, -kHover.z},
           .spread = 0,
           .speed = 3.5f,
           .size = 1.5f,
           .pop = 0.2f,
           .end_size = 0.3f},
          {.sprite = Sprite("fx/streak"),
           .colors = {kField, kWhite},
           .facing = ParticleFacing::Motion,
           .rate = 45,
           .life = 0.25f,
           .radius = 0.25f,
           .direction = {0, -1, -0.3f},
           .spread = {0, 55},
           .speed = {4, 6},
           .inward = true,
           .size = {0.25f, 0.4f}}};
}

}  // namespace

// Members initialise in the order of their declaration, so root_parent_ must stay declared ahead
// of the nodes that are added to it here.
MagnetComponent::MagnetComponent()
    : root_parent_(node().AddChild("Root")),
      renderer_parent_(root_parent_.AddChild("RendererParent").SetPosition(kHover).SetEuler({kLeanDegrees, 0, 0})),
      shake_animation_(node().Add<Animator>()),
      vacuum_particle_(root_parent_.AddChild("Vacuum").SetPosition(kHover).Add<ParticleSystem>(VacuumLooks())) {
  AddShadow(root_parent_, {1.2f, 0.7f});
  for (const float x : {-kPoleX, kPoleX}) {
    collect_parents_.push_back(&root_parent_.AddChild("Pole").SetPosition(kHover + kRight * x));
  }
  Node& model = renderer_parent_.AddChild("Model").SetLayer(kToolLayer);
  model.Add<MeshRenderer>(MagnetMesh(), kLacquer);
  // The first and last keys are equal, so the loop has no jump.
  shake_animation_.AddState(kShakeState, kShakeSeconds)
      .Angle(model, {{0, -kShakeDegrees}, {kShakeSeconds / 2, kShakeDegrees}, {kShakeSeconds, -kShakeDegrees}})
      .Looping();
}

void MagnetComponent::Play() {
  vacuum_particle_.Play();
  shake_animation_.Play(kShakeState);
}

void MagnetComponent::PlayPunchEffect() {
  // Coins can arrive faster than a punch lasts. Completing the old one first keeps the new one
  // from starting at a half-swollen scale.
  tween::Kill(*this, /*complete=*/true);
  tween::PunchScale(renderer_parent_, Vec3(kPunch), kPunchSeconds, 1).SetId(*this);
}

Node& MagnetComponent::GetRandomCollectParent() const { return *GameUtils::GetRandom(collect_parents_); }

// Covers a punch that was cut short. The root needs no reset here, since each flight starts by
// setting its scale to 0.
void MagnetComponent::OnRecycle() { renderer_parent_.SetScale(1); }

}  // namespace brim
