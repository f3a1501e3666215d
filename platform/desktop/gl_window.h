// A window with a current OpenGL ES 3 context.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/math.h"

struct SDL_Window;

namespace brim {

class GlWindow {
 public:
  enum class Kind {
    // Resizable, 9:16 and as large as suits the desktop.
    OnDesktop,
    // Only there for its context; needs no display.
    Offscreen,
  };

  // Throws, with a line fit for the player, when there is no display or no context.
  GlWindow(Kind kind, const char* title);
  ~GlWindow();

  SDL_Window* handle() const { return window_.get(); }
  // What the desktop shows for the window in its task bar and switcher; a picture that cannot be read leaves none.
  void SetIcon(const std::filesystem::path& picture);
  Vec2Int PixelSize() const;
  // In the units of mouse events, which on a high-density screen are larger than pixels.
  Vec2Int PointSize() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace brim
