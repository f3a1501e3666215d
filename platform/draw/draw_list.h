// One picture as plain data, ready for a renderer: each batch is one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/draw/mesh.h"

namespace brim {

// A corner of a quad. Sprites, letters and boxes all take this form, so they never part a batch.
struct FlatVertex {
  static constexpr float kSprite = 0, kLetter = 1, kBox = 2;

  // From -1 to 1 on every axis.
  Vec3 position;
  // In the atlas; for a box, the distance from its centre.
  Vec2 uv;
  // From the middle of the band of light, in half widths.
  float shine = 0;
  // Premultiplied.
  glm::u8vec4 color;

  // The rest is the same for the whole quad.
  float kind = kSprite;
  // How much of the colour shows on either side of the edge.
  float outside = 0, inside = 1;
  // One over the edge's width.
  float sharpness = 0;
  // A box's half size, less its radius.
  Vec2 core;
  // A box's radius, or the level of a letter's field at which its edge lies.
  float edge = 0;
  // How deep inside the edge the shape ends again.
  float ring = 1e9f;
};

struct MeshInstance {
  // The rows of its transform to the world.
  std::array<Vec4, 3> rows;
  Color color;
  // From 0 to 1.
  Vec3 glow;
  // Negative when unlit.
  float gloss;
};

struct Batch {
  enum class Kind { Quads, DepthTestedQuads, OpaqueMeshes, BlendedMeshes };

  Kind kind;
  // Which of the list's views it belongs to. Each view has a depth buffer to itself.
  std::size_t view;
  Mesh mesh;
  // In quads or in instances.
  std::size_t first, count;

  bool operator==(const Batch&) const = default;
};

class DrawList {
 public:
  void Clear();
  // What is added between these two is seen through one camera or canvas, its opaque meshes before all else.
  void BeginView(const Mat4& view_projection);
  void EndView();

  // The four corners to fill in, in order round the quad.
  FlatVertex* AddQuad(bool depth_tested);
  void AddMesh(const Mesh& mesh, const MeshInstance& instance);

  const std::vector<Mat4>& views() const { return views_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<FlatVertex>& vertices() const { return vertices_; }
  const std::vector<MeshInstance>& instances() const { return instances_; }

  bool LooksLike(const DrawList& other) const;

 private:
  struct Pile {
    Mesh mesh;
    std::vector<MeshInstance> instances;
  };

  void Extend(Batch::Kind kind, const Mesh& mesh, std::size_t position);

  std::vector<Mat4> views_;
  std::vector<Batch> batches_;
  std::vector<FlatVertex> vertices_;
  std::vector<MeshInstance> instances_;
  // The current view's opaque instances by mesh. Unused piles, at the back, have no mesh.
  std::vector<Pile> piles_;
  std::size_t view_start_ = 0;
};

}  // namespace brim
