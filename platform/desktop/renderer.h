// Draws a draw list with OpenGL ES 3, one call for each batch. Its objects are freed with the context.
#pragma once

#include <map>
#include <memory>

#include "platform/draw/draw_list.h"

namespace brim {

class Atlas;

class Renderer {
 public:
  Renderer();

  // Into whatever target is bound. Takes the atlas's uploads.
  void Draw(const DrawList& list, Atlas& atlas);

 private:
  struct Geometry {
    unsigned layout = 0;
    unsigned buffers[2] = {};
    int index_count = 0;
  };

  void UploadAtlas(Atlas& atlas);
  void UploadList(const DrawList& list);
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
