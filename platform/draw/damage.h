// Where a picture changed: from this frame's draw list and the last one drawn, a few rectangles of pixels that hold
// every difference between the two pictures. Drawing the new list again inside them, from a cleared background, over a
// kept copy of the old picture gives exactly the picture that drawing it whole gives.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/draw/draw_list.h"

namespace brim {

// Pixels from `min` up to but not including `max`, counted from the bottom-left corner of the picture.
struct PixelRect {
  Vec2Int min{0}, max{0};

  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{max.x - min.x} * (max.y - min.y); }
  bool Meets(const PixelRect& other) const;
  PixelRect Union(const PixelRect& other) const;

  bool operator==(const PixelRect&) const = default;
};

class DamageFinder {
 public:
  // Merged down to no more than this many rectangles.
  static constexpr std::size_t kMostRects = 6;
  // Past this share of the picture, drawing it whole costs less than the parts.
  static constexpr double kMostShare = 0.55;
  // Past this many things changed, the picture is drawn whole without looking further.
  static constexpr std::size_t kMostChanges = 600;

  // What of a picture of `size` must be drawn again to show `list`, given that the last list passed in is what the
  // picture shows: none when nothing changed, one rectangle of the whole picture when it must be drawn whole. That
  // is so the first time, after Forget, and when the size, a view or the atlas changed since. Takes `list` as the
  // picture's from then on.
  std::span<const PixelRect> Find(const DrawList& list, Vec2Int size, int atlas_generation);
  // The picture is to be drawn whole next time, as when it was lost.
  void Forget() { known_ = false; }

  bool whole() const { return whole_; }
  // Where each quad and mesh instance of the last list found draws, batch by batch in the list's order.
  const std::vector<PixelRect>& thing_bounds() const { return thing_bounds_; }

 private:
  struct Thing {
    std::uint64_t hash;
    std::size_t batch;
    // Into the list's vertices, in quads, or into its instances.
    std::size_t at;
    PixelRect bounds;
  };

  // Where each quad and mesh instance of `list` draws, in the order they are drawn.
  void List(const DrawList& list, Vec2Int size, std::vector<Thing>& things);
  bool Same(const Thing& old_thing, const Thing& new_thing) const;
  void Add(const PixelRect& rect);
  std::span<const PixelRect> Whole();

  DrawList last_;
  const DrawList* current_ = nullptr;
  std::vector<Thing> last_things_, things_;
  std::vector<PixelRect> rects_, thing_bounds_;
  Vec2Int size_{0};
  int atlas_generation_ = 0;
  bool known_ = false;
  bool whole_ = true;
};

}  // namespace brim
