// The root tag of an SVG picture: the size it declares, and bands of its rows. A band is the same picture with the
// root's view box narrowed to some rows, so that one large picture can be rasterised on several threads at once and
// joined again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace brim {

class SvgRoot {
 public:
  // None when the text has no root tag, or one not plainly formed.
  static std::optional<SvgRoot> Of(std::string_view svg);

  // The width and height, or else the view box's; zero when it gives neither.
  Vec2 size() const { return size_; }

  // The share of the shown detail that it is rasterised at, from the root's "data-detail": below 1 for soft art, such
  // as a glow, whose look does not change when it is drawn enlarged, and which is dear to rasterise large.
  float detail() const { return detail_; }

  // Whether bands of it line up: it has a view box, which its size stretches evenly.
  bool bands() const { return bands_; }
  // How many rows the picture has at `width` pixels across, as the decoder rounds them.
  int Rows(int width) const;
  // The text of the picture's rows from `first`, `count` of them, at `width` pixels across, from `svg`, the text that
  // it was read from. The decoder may make one row more, which belongs to the next band.
  std::string Band(std::string_view svg, int width, int first, int count) const;

 private:
  SvgRoot() = default;

  // Where the root tag starts, and where its closing '>' lies.
  std::size_t tag_start_ = 0, tag_end_ = 0;
  // Everything in the root tag but its size and view box.
  std::string other_attributes_;
  Vec2 size_{0};
  float detail_ = 1;
  Rect view_box_;
  bool bands_ = false;
};

}  // namespace brim
