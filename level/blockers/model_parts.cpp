/*
 * Small helpers that add meshes, flat pictures and texts to a blocker, and one that shakes it.
 */
#include "level/blockers/model_parts.h"

#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr Color kShadow = Color::Hex(0x2b1d55, 0.45f);
constexpr Vec3 kJolt{0.12f, -0.25f, 0.12f};
constexpr float kJoltSeconds = 0.3f;

// A quarter turn about x lays an upright picture or text flat on the board.
Node& AddFaceUp(Node& parent, Vec3 position) { return parent.AddChild().SetPosition(position).SetEuler({90, 0, 0}); }

}  // namespace

MeshRenderer& AddPart(Node& parent, std::string name, Mesh mesh, Material material) {
  return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), material);
}

Image& AddDecal(Node& parent, Vec3 position, Vec2 size) {
  return AddFaceUp(parent, position).SetSize(size).Add<Image>();
}

Text& AddInscription(Node& parent, Vec3 position, float font_size, Color outline) {
  // The outline grows with the letters: size 30 gets a width of 3.
  return AddFaceUp(parent, position).Add<Text>("", font_size).SetOutline(outline, font_size * 0.1f);
}

void AddGroundShadow(Node& parent, Vec2 footprint) {
  // Lifted by 0.006 so that it does not share a plane with the ground.
  AddDecal(parent, {0.025f, 0.006f, -0.04f}, footprint).SetColor(kShadow).SetRadius(0.14f).SetSoftness(0.1f);
}

void Jolt(Node& body) {
  // Ends a jolt still running under the same id, so that quick hits do not add up.
  tween::Kill(body, true);
  tween::PunchScale(body, kJolt, kJoltSeconds).SetId(body);
}

}  // namespace brim
