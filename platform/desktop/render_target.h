// An off-screen picture with depth and, when multisampled, smooth mesh edges.
#pragma once

#include "platform/draw/art_decoder.h"

namespace brim {

// Like every OpenGL object here, it lives and dies with the current context.
class RenderTarget {
 public:
  // Directs drawing into a picture of this size.
  void Bind(Vec2Int size, bool multisampled);
  // Copies the picture into the window's back buffer.
  void Present(Vec2Int corner) const;
  // RGBA.
  Bitmap Read() const;

 private:
  void Resolve() const;

  Vec2Int size_{0};
  bool multisampled_ = false;
  // The second of each takes the resolved samples; the third buffer is depth.
  unsigned frames_[2] = {};
  unsigned buffers_[3] = {};
};

}  // namespace brim
