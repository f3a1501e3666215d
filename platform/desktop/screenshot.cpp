/*
 * Draws the composed scene into an off-screen target, reads it back and writes it out as a PNG.
 * The whole picture is drawn and resolved each time, since Read sees only what was resolved.
 */
#include "platform/desktop/screenshot.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/desktop/gl_window.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/renderer.h"
#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"

namespace brim {
namespace {

// The order matters: the renderer's constructor already calls GL, so the window comes before it,
// and is destroyed after it.
struct Darkroom {
  GlWindow window{GlWindow::Kind::Offscreen, ""};
  Renderer renderer;
  RenderTarget target;
};

}  // namespace

Bitmap TakeScreenshot() {
  Darkroom& darkroom = Engine::Global<Darkroom>();
  Composer& composer = Composer::Instance();
  composer.Compose();
  darkroom.target.Bind(Screen::Instance().size(), true);
  darkroom.renderer.Draw(composer.list(), composer.atlas());
  const PixelRect whole{{0, 0}, Vec2Int(Screen::Instance().size())};
  darkroom.target.Resolve({&whole, 1});
  return darkroom.target.Read();
}

void SaveScreenshot(const std::filesystem::path& file) { SavePicture(TakeScreenshot(), file); }

void SavePicture(Bitmap picture, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The surface borrows the picture's bytes instead of copying them, so the picture must outlive
  // it; as a parameter it does. Rows are packed, 4 bytes a pixel.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes.data(), picture.size.x, picture.size.y, 32, picture.size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot save " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace brim
