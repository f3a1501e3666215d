// An off-screen picture with depth and, when multisampled, smooth mesh edges. It keeps what was drawn into it from one
// frame to the next, so that a frame need only draw again what changed.
#pragma once

#include <span>

#include "platform/draw/art_decoder.h"
#include "platform/draw/damage.h"

namespace brim {

// Like every OpenGL object here, it lives and dies with the current context.
class RenderTarget {
 public:
  // Directs drawing into a picture of this size. True when the picture was made anew, and so holds nothing.
  bool Bind(Vec2Int size, bool multisampled);
  // Copies these parts of what was drawn into the picture to present or read, which is kept; multisampled, each pixel
  // takes its samples' mean.
  void Resolve(std::span<const PixelRect> parts);
  // Copies the resolved picture into the window's back buffer, whole.
  void Present(Vec2Int corner) const;
  // The resolved picture, RGBA.
  Bitmap Read() const;

 private:
  // Leaves the finished picture bound for reading.
  void BindResolved() const;

  Vec2Int size_{0};
  bool multisampled_ = false;
  // The first of each is drawn into, the second takes the resolved picture; the third buffer is depth.
  unsigned frames_[2] = {};
  unsigned buffers_[3] = {};
};

}  // namespace brim
