/*
 * Builds the mailbox from generated meshes, animates it and switches its look between open and
 * shut. BuildMailboxModel nests the parts and gives the box and the two arms to Animate, while
 * ShowActive works on the materials, the glow and the parts inside the arms. Run takes its key
 * times from the constants that the component's routine waits on, so a change to them moves both.
 */
#include "level/blockers/mailbox/mailbox_model.h"

#include <cmath>

#include "level/blockers/model_parts.h"
#include "level/effects/effect_looks.h"
#include "platform/animation/animator.h"
#include "platform/draw/image.h"
#include "platform/draw/shapes.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Material kActiveMaterial{.base_color = Color::Hex(0x45aaff), .gloss = 0.6f};
constexpr Material kDeactiveMaterial{.base_color = Color::Hex(0x9a9db8), .gloss = 0.2f};
constexpr float kGlowAlpha = 0.5f;
constexpr Color kRed = Color::Hex(0xff4d5e);
constexpr Color kPaper = Color::Hex(0xfffaea);
constexpr Color kTimber = Color::Hex(0xd58c40);

// In the box's own space, whose mouth looks down -z.
constexpr float kMouthZ = -0.33f;
// A smaller z is further out: the letter rests at -0.41, just before the mouth, is drawn in to 0
// and flies out to -0.68.
constexpr Vec3 kLetterRest{0, 0.17f, kMouthZ - 0.08f};
constexpr Vec3 kLetterIn{0, 0.2f, 0};
constexpr Vec3 kLetterOut{0, 0.5f, kMouthZ - 0.35f};

// A doorway that stands on y = 0.
Outline Arch(float half_width, float shoulder) {
  constexpr int kSteps = 14;
  Outline arch{{-half_width, 0}, {half_width, 0}};
  // Goes round from the right shoulder to the left in 15 points, both ends included. With a half
  // width of 0.25 and a shoulder of 0.27, step 7 is the top, at y = 0.52.
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * static_cast<float>(step) / kSteps;
    arch.push_back({half_width * std::cos(angle), shoulder + half_width * std::sin(angle)});
  }
  return arch;
}

// In greys, which the material tints.
void ShapeBox(MeshBuilder& m) {
  // An outline is extruded lying flat, with its thickness along y. This turn stands the doorway up
  // and lays the thickness along z.
  constexpr Vec3 kUpright{-90, 0, 0};
  m.Extrude(Arch(0.25f, 0.27f), 0.66f, 0, kWhite, {.at = {0, 0, 0.02f}, .turn = kUpright});
  m.Extrude(Arch(0.275f, 0.29f), 0.07f, 0.02f, kWhite, {.at = {0, -0.02f, kMouthZ + 0.035f}, .turn = kUpright});
  // The rim's front face lies at kMouthZ. This dark panel is 0.01 thick and centred there, so it
  // stands 0.005 proud of the rim and is not hidden by it.
  m.Extrude(Arch(0.2f, 0.22f), 0.01f, 0, Color::Hex(0x484c80), {.at = {0, 0.05f, kMouthZ}, .turn = kUpright});
}

void ShapeLetter(MeshBuilder& m) {
  m.SetSides(12).Box({0.4f, 0.02f, 0.28f}, 0, kPaper);
  m.Tube({{-0.19f, 0.01f, 0.13f}, {0, 0.01f, -0.02f}, {0.19f, 0.01f, 0.13f}}, 0.011f, Color::Hex(0xb9834a));
  m.Cylinder(0.045f, 0.05f, 0, kRed, {.at = {0, 0, -0.02f}});
}

void ShapeFlag(MeshBuilder& m) {
  // The pole starts at the origin, where the ball marks the hinge, so turning the node swings the
  // flag about its foot.
  m.SetSides(12).Box({0.03f, 0.46f, 0.06f}, 0, kRed, {.at = {0, 0.23f, 0}});
  m.Box({0.03f, 0.17f, 0.25f}, 0.012f, kRed, {.at = {0, 0.385f, 0.1f}});
  m.Sphere(0.055f, looks::kGold);
}

void ShapePost(MeshBuilder& m) {
  m.Cylinder(0.24f, 0.06f, 0.025f, Color::Hex(0x96541f), {.at = {0, 0.03f, -0.22f}});
  m.Box({0.16f, 0.6f, 0.14f}, 0.02f, kTimber, {.at = {0, 0.28f, -0.12f}, .turn = {20, 0, 0}});
}

Animator& Animate(Node& mailbox, Node& box, Node& letter, Node& flag) {
  constexpr float kDrawn = 0.2f, kSent = kMailboxSendSeconds, kEnd = kSent + kMailboxRefillSeconds;
  Animator& animator = mailbox.Add<Animator>();
  // Holds the same pose in which Run ends, so going from one to the other makes no jump.
  animator.AddState("Idle")
      .Scale(box, {{0, 1}})
      .Position(letter, {{0, kLetterRest}})
      .Scale(letter, {{0, 1}})
      .Euler(flag, {{0, Vec3(0)}});
  // One letter node plays both the letter sent and the next one. It has shrunk to 0 by 0.4 s,
  // jumps back to its rest between 0.45 and 0.46 s, and grows again from 0.55 s. The jump has to
  // stay inside the time at scale 0, or it would be seen.
  animator.AddState("Run", kEnd)
      .Stretch(box, {{0, Vec3(1)}, {kDrawn, {1.18f, 1.15f, 0.8f}}, {kSent, {0.9f, 0.9f, 1.2f}}, {0.55f, Vec3(1)}})
      .Position(letter,
                {{0, kLetterRest}, {kDrawn, kLetterIn}, {kSent, kLetterOut}, {0.45f, kLetterOut}, {0.46f, kLetterRest}})
      .Scale(letter, {{0, 1}, {kDrawn, 0.5f}, {kSent, 1.3f}, {0.4f, 0}, {0.55f, 0}, {0.8f, 1, Ease::OutBack}})
      .Euler(flag, {{0, Vec3(0)}, {kDrawn, {70, 0, 0}}, {kSent, {-20, 0, 0}}, {0.7f, Vec3(0), Ease::OutBack}});
  animator.SetDefaultState("Idle");
  return animator;
}

}  // namespace

MailboxModel BuildMailboxModel(Node& mailbox) {
  Image& glow = AddDecal(mailbox, {0, 0.006f, 0}, Vec2(1)).SetRadius(0.17f).SetSoftness(0.06f);
  AddPart(mailbox, "Post", GeneratedMesh("mailbox_post", ShapePost), {.gloss = 0.1f});
  // Leaning back, since from above a mailbox is only a roof.
  Node& lean = mailbox.AddChild("Lean").SetPosition({0.03f, 0.5f, -0.23f}).SetEuler({38, 0, 0});
  MeshRenderer& box = AddPart(lean, "Box", GeneratedMesh("mailbox", ShapeBox));
  box.node().SetEuler({0, 38, 0});

  // The animation moves each of these; what is shown or lowered with the state is the part inside.
  Node& letter_arm = box.node().AddChild("LetterArm");
  Node& letter = AddPart(letter_arm, "Letter", GeneratedMesh("mailbox_letter", ShapeLetter), {.unlit = true}).node();
  letter.SetEuler({-65, -18, 0});
  Node& flag_arm = box.node().AddChild("FlagArm").SetPosition({0.27f, 0.18f, 0});
  Node& flag = AddPart(flag_arm, "Flag", GeneratedMesh("mailbox_flag", ShapeFlag)).node();

  // Both the place where the burst plays and the position published with each delivery.
  Node& mouth = mailbox.AddChild("Collect").SetPosition({-0.25f, 0.8f, 0});
  return {.main_renderer = box,
          .glow_renderer = glow,
          .letter = letter,
          .flag = flag,
          .collect_parent = mouth,
          .animator = Animate(mailbox, box.node(), letter_arm, flag_arm),
          .dollar_explode_particle = mouth.Add<ParticleSystem>(
              std::vector{looks::Flash(kPaper, 1.2f, 0), looks::Debris(Sprite("fx/letter"), {kWhite}, 5, 0.36f, 0),
                          looks::Twinkles({kWhite, looks::kGold}, 5, 0.55f, 0)})};
}

// Sets each of these parts for either state, so a mailbox that was shut in an earlier use is whole
// again after OnInit. The glow has no colour of its own until this is called.
void MailboxModel::ShowActive(bool is_active) const {
  const Material& material = is_active ? kActiveMaterial : kDeactiveMaterial;
  main_renderer.SetMaterial(material);
  glow_renderer.SetColor(material.base_color.WithAlpha(kGlowAlpha));
  letter.SetActive(is_active);
  // Shut, the flag lies over by 90 degrees at three quarters of its size; the turn of its arm in
  // Run comes on top.
  flag.SetEuler({is_active ? 0 : 90, 0, 0}).SetScale(is_active ? 1.0f : 0.75f);
}

}  // namespace brim
