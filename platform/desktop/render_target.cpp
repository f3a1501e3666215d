/*
 * Keeps a picture in two framebuffers: drawing goes into the first, which has depth and may be
 * multisampled, and Resolve copies it to the second, single-sampled one, from which Present and
 * Read take their pixels. Bind comes first, for it makes the storage and sets the size the others
 * use. Present leaves the window bound for drawing, so Bind is needed again before more is drawn
 * here.
 */
#include "platform/desktop/render_target.h"

#include <GLES3/gl3.h>

#include "platform/base/color.h"

namespace brim {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;
constexpr Color kBars = Color::Hex(0x1b1236);

}  // namespace

bool RenderTarget::Bind(Vec2Int size, bool multisampled) {
  const bool made = size != size_ || multisampled != multisampled_;
  if (made) {
    size_ = size;
    multisampled_ = multisampled;
    // Deleting the name 0 does nothing, so the first call needs no case of its own.
    glDeleteFramebuffers(2, frames_);
    glDeleteRenderbuffers(3, buffers_);
    glGenFramebuffers(2, frames_);
    glGenRenderbuffers(3, buffers_);
    const auto attach = [&](GLuint frame, GLenum point, GLuint buffer, GLenum format, int samples) {
      glBindFramebuffer(GL_FRAMEBUFFER, frame);
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    const int samples = multisampled ? kSamples : 0;
    attach(frames_[0], GL_COLOR_ATTACHMENT0, buffers_[0], GL_RGBA8, samples);
    attach(frames_[0], GL_DEPTH_ATTACHMENT, buffers_[2], GL_DEPTH_COMPONENT24, samples);
    attach(frames_[1], GL_COLOR_ATTACHMENT0, buffers_[1], GL_RGBA8, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frames_[0]);
  glViewport(0, 0, size.x, size.y);
  return made;
}

// A resolved pixel depends on its own samples alone, so resolving in parts gives what resolving whole does.
void RenderTarget::Resolve(std::span<const PixelRect> parts) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frames_[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frames_[1]);
  for (const PixelRect& part : parts) {
    // OpenGL ES 3 resolves multisampled pixels only between equal rectangles of the same format,
    // hence the repeated corners and GL_RGBA8 on both sides.
    glBlitFramebuffer(part.min.x, part.min.y, part.max.x, part.max.y, part.min.x, part.min.y, part.max.x, part.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Lets drawing go on after a resolve without another Bind.
  glBindFramebuffer(GL_FRAMEBUFFER, frames_[0]);
}

void RenderTarget::BindResolved() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, frames_[1]); }

void RenderTarget::Present(Vec2Int corner) const {
  BindResolved();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(kBars.r, kBars.g, kBars.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Vec2Int end = corner + size_;
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  BindResolved();
  const std::size_t pitch = std::size_t{4} * size_.x;
  Bitmap picture{size_, std::vector<std::uint8_t>(pitch * size_.y)};
  for (int y = 0; y < size_.y; ++y) {
    // GL counts rows from the bottom and the bitmap from the top: with a height of 3, y = 0 reads
    // row 2.
    glReadPixels(0, size_.y - 1 - y, size_.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.bytes[pitch * y]);
  }
  return picture;
}

}  // namespace brim
