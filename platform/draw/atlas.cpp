#include "platform/draw/atlas.h"

#include <algorithm>
#include <atomic>

namespace brim {

void Atlas::Premultiply(Bitmap& rgba) {
  for (std::size_t pixel = 0; pixel + 4 <= rgba.bytes.size(); pixel += 4) {
    std::uint8_t* color = &rgba.bytes[pixel];
    for (int channel = 0; channel < 3; ++channel) color[channel] = (color[channel] * color[3] + 127) / 255;
  }
}

// The rim repeats the edge, so that filtering never reaches into a neighbour.
Bitmap Atlas::WithRim(std::span<const Bitmap> bands) {
  std::vector<const std::uint8_t*> rows;
  for (const Bitmap& band : bands) {
    for (int y = 0; y < band.size.y; ++y) rows.push_back(&band.bytes[std::size_t{4} * band.size.x * y]);
  }
  const int width = bands.front().size.x;
  Bitmap result{Vec2Int(width, static_cast<int>(rows.size())) + 2};
  result.bytes.resize(std::size_t{4} * result.size.x * result.size.y);
  std::uint8_t* out = result.bytes.data();
  for (int y = -1; y <= static_cast<int>(rows.size()); ++y) {
    const std::uint8_t* row = rows[std::clamp<std::size_t>(y < 0 ? 0 : y, 0, rows.size() - 1)];
    out = std::copy_n(row, 4, out);
    out = std::copy_n(row, std::size_t{4} * width, out);
    out = std::copy_n(row + std::size_t{4} * (width - 1), 4, out);
  }
  return result;
}

Bitmap Atlas::Prepare(Bitmap rgba) {
  Premultiply(rgba);
  return WithRim({&rgba, 1});
}

void Atlas::Reset(int side, float quality) {
  // Counted across every atlas of the run, so that a picture kept from an engine before this one never passes for
  // this atlas's.
  static std::atomic<int> generations{0};
  side_ = side;
  quality_ = quality;
  generation_ = ++generations;
  overflowed_ = false;
  skyline_.assign(1, {0, 0, side});
  uploads_.clear();
}

AtlasSlot Atlas::Add(std::shared_ptr<const Bitmap> prepared, Vec2 extent) {
  const std::optional<Vec2Int> corner = Allocate(prepared->size);
  if (!corner) {
    overflowed_ = true;
    return {};
  }
  uploads_.push_back({*corner, std::move(prepared)});
  const Vec2 top_left = Vec2(*corner + 1) / static_cast<float>(side_);
  const Vec2 bottom_right = top_left + extent / static_cast<float>(side_);
  return {generation_, {{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}}};
}

// Each picture goes where its top edge is highest, leftmost among equals: a skyline packs pictures of mixed sizes
// tighter than shelves of like heights.
std::optional<Vec2Int> Atlas::Allocate(Vec2Int size) {
  auto best = skyline_.end();
  int best_top = side_ - size.y + 1;
  for (auto ledge = skyline_.begin(); ledge != skyline_.end() && ledge->x + size.x <= side_; ++ledge) {
    int top = 0;
    for (auto under = ledge; under != skyline_.end() && under->x < ledge->x + size.x && top < best_top; ++under) {
      top = std::max(top, under->y);
    }
    if (top < best_top) best = ledge, best_top = top;
  }
  if (best == skyline_.end()) return std::nullopt;

  // Raises the skyline under the picture.
  const int left = best->x, right = left + size.x;
  auto covered = best;
  while (covered != skyline_.end() && covered->x + covered->width <= right) ++covered;
  if (covered != skyline_.end() && covered->x < right) {
    covered->width -= right - covered->x;
    covered->x = right;
  }
  auto raised = skyline_.insert(skyline_.erase(best, covered), {left, best_top + size.y, size.x});
  if (auto next = raised + 1; next != skyline_.end() && next->y == raised->y) {
    raised->width += next->width;
    raised = skyline_.erase(next) - 1;
  }
  if (raised != skyline_.begin() && (raised - 1)->y == raised->y) {
    (raised - 1)->width += raised->width;
    skyline_.erase(raised);
  }
  return Vec2Int(left, best_top);
}

}  // namespace brim
