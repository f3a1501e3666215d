/*
 * Opens SDL's video, a window and its OpenGL ES 3 context, in that order, and throws if one of
 * them fails. The members are declared in the same order, so they are released the other way
 * round, context first and video last, even when the constructor throws halfway.
 */
#include "platform/desktop/gl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

namespace brim {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr Vec2Int kSmallestWindow{180, 320};
// The size desktops ask of a window's icon at most.
constexpr int kIconSize = 256;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Counts in whole units of 9 by 16 to keep the shape exact: a usable 1920x1080 gives min(213.3,
// 67.5) * 0.9 = 60.75, cut to 60, so 540x960. The fallback comes to the same size.
Vec2Int SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kSmallestWindow * 3;
  const int unit = TruncateToInt(std::min(desktop.w / 9.0f, desktop.h / 16.0f) * kShareOfDesktop);
  return glm::max(Vec2Int(9, 16) * unit, kSmallestWindow);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without it, and would say so on the terminal.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  }
  // Otherwise a touch would arrive a second time as a mouse press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");

  // Without a display, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for, by hint or environment, is accepted even if it shows nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run when its constructor throws, so the subsystem is closed here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a display");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, const char* title)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const bool shown = kind == Kind::OnDesktop;
  const Vec2Int size = shown ? SizeForDesktop() : kSmallestWindow;
  const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(handle()));
  // Without a window no context is tried, so this one check covers both failures.
  if (!context_) Fail("cannot get a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(handle(), kSmallestWindow.x, kSmallestWindow.y);
  // Acts on the current context, so it must follow its creation; swaps then wait for the display's
  // refresh.
  if (shown) SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() = default;

void GlWindow::SetIcon(const std::filesystem::path& picture) {
  SDL_RWops* const source = SDL_RWFromFile(picture.c_str(), "rb");
  if (!source) return;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_LoadSizedSVG_RW(source, kIconSize, kIconSize),
                                                                      SDL_FreeSurface);
  // The SVG loader leaves its source open, so it is closed here whether or not the icon loaded.
  SDL_RWclose(source);
  if (icon) SDL_SetWindowIcon(handle(), icon.get());
}

Vec2Int GlWindow::PixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
  return size;
}

Vec2Int GlWindow::PointSize() const {
  Vec2Int size;
  SDL_GetWindowSize(handle(), &size.x, &size.y);
  return size;
}

}  // namespace brim
