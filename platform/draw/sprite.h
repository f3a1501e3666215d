// Names a picture: Sprite("icons/coin") is data/art/icons/coin.svg. A plain value that may be a constant; the file is
// read when first needed and rasterised at the size it is shown. A missing one is logged once and draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace brim {

class Sprite {
 public:
  Sprite() = default;
  // `border`, in the picture's own units, is the frame that keeps its shape when an Image stretches the rest.
  explicit Sprite(std::string_view name, Insets border = {}) : name_(name), border_(border) {}

  const std::string& name() const { return name_; }
  const Insets& border() const { return border_; }
  bool HasBorder() const { return border_.left + border_.top + border_.right + border_.bottom > 0; }
  // The size that the file declares; zero when there is none.
  Vec2 Size() const;

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sprite& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  Insets border_;
};

}  // namespace brim
