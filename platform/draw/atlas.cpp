#include "platform/draw/atlas.h"

#include <algorithm>

namespace brim {
namespace {

constexpr int kShelfStep = 16;

// The rim repeats the edge, so that filtering never reaches into a neighbour.
Bitmap PremultipliedWithRim(const Bitmap& source) {
  Bitmap result{source.size + 2};
  result.bytes.resize(std::size_t{4} * result.size.x * result.size.y);
  std::uint8_t* out = result.bytes.data();
  for (int y = -1; y <= source.size.y; ++y) {
    const std::uint8_t* row = &source.bytes[std::size_t{4} * source.size.x * std::clamp(y, 0, source.size.y - 1)];
    for (int x = -1; x <= source.size.x; ++x) {
      const std::uint8_t* in = row + 4 * std::clamp(x, 0, source.size.x - 1);
      for (int channel = 0; channel < 3; ++channel) *out++ = (in[channel] * in[3] + 127) / 255;
      *out++ = in[3];
    }
  }
  return result;
}

}  // namespace

void Atlas::Reset(int side, float quality) {
  side_ = side;
  quality_ = quality;
  ++generation_;
  overflowed_ = false;
  shelves_.clear();
  uploads_.clear();
}

AtlasSlot Atlas::Add(const Bitmap& rgba, Vec2 extent) {
  const std::optional<Vec2Int> corner = Allocate(rgba.size + 2);
  if (!corner) {
    overflowed_ = true;
    return {};
  }
  uploads_.push_back({*corner, PremultipliedWithRim(rgba)});
  const Vec2 top_left = Vec2(*corner + 1) / static_cast<float>(side_);
  const Vec2 bottom_right = top_left + extent / static_cast<float>(side_);
  return {generation_, {{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}}};
}

std::optional<Vec2Int> Atlas::Allocate(Vec2Int size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= side_;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > side_ || size.x > side_) return std::nullopt;
    shelf = shelves_.insert(shelf, {top, height, 0});
  }
  shelf->used += size.x;
  return Vec2Int(shelf->used - size.x, shelf->top);
}

}  // namespace brim
