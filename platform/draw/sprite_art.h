// The SVG files behind sprites, and their rasterised copies: in the atlas, and in memory within a budget, so that an
// emptied atlas fills again by copying rather than by rasterising again. What has gone longest unused is forgotten
// first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/atlas.h"
#include "platform/draw/sprite.h"
#include "platform/draw/svg_root.h"

namespace brim {

class Rasteriser;

class SpriteArt {
 public:
  // Reads the file on first use. The reference holds for the whole run.
  static SpriteArt& Of(const Sprite& sprite);

  explicit SpriteArt(const std::string& name);

  // Zero when the file is missing or unusable.
  Vec2 size() const { return size_; }
  // Where a copy lies that is sharp when the whole picture covers `pixels`. None while the rasteriser makes it, and
  // when there can be none.
  const Rect* Find(Atlas& atlas, Rasteriser& rasteriser, Vec2 pixels);
  // Asks the rasteriser for the copy that Find would want at `pixels`, to be kept in memory until it shows. Nothing
  // before the atlas has its size.
  void Prepare(const Atlas& atlas, Rasteriser& rasteriser, Vec2 pixels);

  // Forgets the copies that have gone longest unused until the rest fit the budget. Those in the atlas stay there
  // until it is emptied.
  static void ForgetBeyondBudget();

 private:
  struct Copy {
    float width;
    // As the atlas takes it; none while it is made, and once forgotten.
    std::shared_ptr<const Bitmap> pixels;
    AtlasSlot slot;
    std::uint64_t last_use = 0;
    bool making = false;
  };

  // The width of the copy that is sharp when the whole picture covers `pixels`.
  float WidthFor(const Atlas& atlas, Vec2 pixels) const;
  // The copy that serves `width`, made, being made or kept; the end when there is none.
  std::vector<Copy>::iterator CopyServing(const Atlas& atlas, float width);
  void Make(ArtDecoder& decoder, Rasteriser& rasteriser, float width);
  // As the atlas takes it, or empty when the decoder could not draw it.
  Bitmap Joined(ArtDecoder& decoder, const std::vector<Bitmap>& bands, int across) const;
  // Takes what Make made, on the composer's thread.
  void Keep(float width, Bitmap pixels);
  void Reject(std::string_view reason);

  std::string file_;
  std::string svg_;
  std::optional<SvgRoot> root_;
  Vec2 size_{0};
  std::vector<Copy> copies_;
};

}  // namespace brim
