// Draws a draw list with OpenGL ES 3, one call for each batch. Its objects are freed with the context.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/draw/damage.h"
#include "platform/draw/draw_list.h"

namespace brim {

class Atlas;

class Renderer {
 public:
  Renderer();

  // Into whatever target is bound, whole. Takes the atlas's uploads.
  void Draw(const DrawList& list, Atlas& atlas);
  // The two halves of drawing in parts: first the atlas's uploads and the list, then each part, cleared and drawn
  // with every quad and mesh instance that reaches it. `thing_bounds`, as DamageFinder gives them, tells which do.
  // What lies just beyond the part may be touched: resolve only inside it, and before drawing the next part.
  void Load(const DrawList& list, Atlas& atlas);
  void DrawPart(const DrawList& list, const PixelRect& part, std::span<const PixelRect> thing_bounds);

 private:
  struct Geometry {
    unsigned layout = 0;
    unsigned buffers[2] = {};
    int index_count = 0;
  };

  void UploadAtlas(Atlas& atlas);
  void UploadList(const DrawList& list);
  // Given a part, leaves out the things whose bounds miss it.
  void DrawBatches(const DrawList& list, const PixelRect* part, std::span<const PixelRect> thing_bounds);
  void DrawBatch(const DrawList& list, const Batch& batch, std::optional<std::size_t>& depth_view);
  const Geometry& GeometryOf(const Mesh& mesh);
  void ForgetDeadMeshes();
  void BeginDepthView(const Mat4& view_projection);
  void DrawQuads(const Batch& batch);
  void DrawMeshes(const Batch& batch);

  unsigned flat_program_, mesh_program_;
  unsigned texture_ = 0;
  int texture_side_ = 0;
  Geometry quads_;
  unsigned instance_buffer_ = 0;
  std::map<std::weak_ptr<const MeshData>, Geometry, std::owner_less<>> meshes_;
};

}  // namespace brim
