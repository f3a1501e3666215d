// Lit triangles in the world. All that share one Mesh cost one draw call, whatever their materials, so make each shape
// once and share it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw/visual.h"

namespace brim {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  // Multiplies the material's base colour.
  Color color = kWhite;
};

// A triangle is seen from the side that its normals point to; the order of its corners does not matter.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

using Mesh = std::shared_ptr<const MeshData>;

inline Mesh MakeMesh(MeshData data) { return std::make_shared<const MeshData>(std::move(data)); }

struct Material {
  // A face that looks straight up shows exactly this colour. With alpha below 1 the mesh is blended like a sprite.
  Color base_color = kWhite;
  // Light of its own: 1 takes a channel half way to full, 5 nearly all the way.
  Color glow = kBlack;
  // The strength of highlights, from 0 (matt) to 1.
  float gloss = 0.4f;
  // Flat colour, without light or shade.
  bool unlit = false;

  bool operator==(const Material&) const = default;
};

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(Mesh mesh = {}, Material material = {}) : mesh_(std::move(mesh)), material_(material) {}

  const Mesh& mesh() const { return mesh_; }
  MeshRenderer& SetMesh(Mesh mesh);
  const Material& material() const { return material_; }
  MeshRenderer& SetMaterial(const Material& material);

  // Parts of this renderer's own copy of the material.
  Color color() const { return material_.base_color; }
  MeshRenderer& SetColor(Color color);
  float alpha() const { return material_.base_color.a; }
  MeshRenderer& SetAlpha(float alpha);
  Color glow() const { return material_.glow; }
  MeshRenderer& SetGlow(Color glow);

  void Paint(Painter& painter) const override;

 private:
  Mesh mesh_;
  Material material_;
};

}  // namespace brim
