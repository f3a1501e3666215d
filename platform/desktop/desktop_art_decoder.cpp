/*
 * Decodes SVG pictures and font glyphs into tightly packed bitmaps that own their bytes. Both
 * kinds pass through CopyRows, which takes the pixels out of the libraries' buffers before those
 * are freed or reused. One font face serves all letters, so its users take turns under a mutex,
 * while SVG decoding runs without it.
 */
#include "platform/desktop/desktop_art_decoder.h"

#include <mutex>
#include <stdexcept>

#include <SDL_image.h>
#include <freetype/freetype.h>

#include "platform/desktop/folders.h"

namespace brim {
namespace {

Bitmap CopyRows(const void* pixels, Vec2Int size, int pitch, int bytes_per_pixel) {
  Bitmap bitmap{size};
  bitmap.bytes.reserve(static_cast<std::size_t>(size.x) * size.y * bytes_per_pixel);
  const auto* row = static_cast<const std::uint8_t*>(pixels);
  // The pitch may exceed the visible row: with 5 one-byte pixels and a pitch of 8, 5 bytes are
  // copied and 3 skipped.
  for (int y = 0; y < size.y; ++y, row += pitch) {
    bitmap.bytes.insert(bitmap.bytes.end(), row, row + size.x * bytes_per_pixel);
  }
  return bitmap;
}

class DesktopArtDecoder final : public ArtDecoder {
 public:
  explicit DesktopArtDecoder(const std::filesystem::path& font_file) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, font_file.c_str(), 0, &face_) != 0) {
      // The destructor does not run when the constructor throws, so the library is released here.
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot read the font " + font_file.string());
    }
  }
  // Closing the library also frees the face that was opened from it.
  ~DesktopArtDecoder() override { FT_Done_FreeType(library_); }
  DesktopArtDecoder(const DesktopArtDecoder&) = delete;
  DesktopArtDecoder& operator=(const DesktopArtDecoder&) = delete;

  Bitmap RasteriseSvg(std::string_view svg, int width) override {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 keeps the picture's proportions. The loader leaves the source open, so it is
    // closed separately below.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, 0),
                                                                           SDL_FreeSurface);
    SDL_RWclose(source);
    return surface ? CopyRows(surface->pixels, {surface->w, surface->h}, surface->pitch, 4) : Bitmap();
  }

  float Advance(char32_t letter) override {
    const std::scoped_lock lock(face_mutex_);
    // Unscaled metrics are in font units; dividing by the em size gives a fraction of the font
    // size. 500 units of 1000 make 0.5, or 20 pixels at size 40.
    if (FT_Load_Char(face_, letter, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
  }

  GlyphBitmap RasteriseGlyph(char32_t letter, int font_pixels) override {
    const std::scoped_lock lock(face_mutex_);
    // The pixel size is state of the face, so it is set under the same lock as the load that
    // depends on it.
    FT_Set_Pixel_Sizes(face_, 0, font_pixels);
    if (FT_Load_Char(face_, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    // The next load overwrites the face's glyph buffer, so the copy is made while the lock is
    // still held.
    return {CopyRows(bitmap.buffer, Vec2Int(bitmap.width, bitmap.rows), bitmap.pitch, 1),
            {face_->glyph->bitmap_left, face_->glyph->bitmap_top}};
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  // A face serves one thread at a time. SDL_image's SVG reader keeps nothing between calls and needs no lock.
  std::mutex face_mutex_;
};

}  // namespace

std::filesystem::path ShippedFontFile() {
  constexpr const char* kName = "Dosis-ExtraBold.otf";
  std::error_code ignored;
  const std::filesystem::path beside = ProgramFolder() / kName;
  // The error code overload makes a failed check count as a missing file instead of throwing.
  return std::filesystem::exists(beside, ignored) ? beside : FindAssetsFolder() / kName;
}

std::shared_ptr<ArtDecoder> MakeArtDecoder(const std::filesystem::path& font_file) {
  return std::make_shared<DesktopArtDecoder>(font_file);
}

}  // namespace brim
