// The SVG files behind sprites, and their rasterised copies in the atlas.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/atlas.h"
#include "platform/draw/sprite.h"

namespace brim {

class SpriteArt {
 public:
  // Reads the file on first use. The reference holds for the whole run.
  static SpriteArt& Of(const Sprite& sprite);

  explicit SpriteArt(const std::string& name);

  // Zero when the file is missing or unusable.
  Vec2 size() const { return size_; }
  // Where a copy lies that is sharp when the whole picture covers `pixels`; none when there can be none.
  const Rect* Find(Atlas& atlas, Vec2 pixels);

 private:
  struct Copy {
    float width;
    AtlasSlot slot;
  };

  void Reject(std::string_view reason);

  std::string file_;
  std::string svg_;
  Vec2 size_{0};
  std::vector<Copy> copies_;
};

}  // namespace brim
