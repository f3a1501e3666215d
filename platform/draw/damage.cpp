/*
 * Finds the pixel rectangles to draw again from one draw list to the next. Find breaks the new
 * list into things, one for each flat quad or mesh instance, and walks them beside those kept from
 * the call before. Things left without a partner hand their bounds to Add, which joins them into a
 * few rectangles; too many changes or too much area gives the whole picture instead. The walk
 * reads the old list as well as the new, so the state for the next call is stored only after it.
 */
#include "platform/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace brim {
namespace {

// How far ahead a change is looked past for the rest of the list again, in things of the old and the new list.
constexpr std::size_t kLookAhead = 32;
// Two rectangles become one when their union covers no more than this many pixels that neither does.
constexpr std::int64_t kMostWaste = 48 * 48;
// A rasterised edge can round into the next pixel; multisampling reads a pixel from spots inside it alone.
constexpr int kRim = 1;

// Reads eight bytes at a time. The zeroed word pads a short tail, so nothing past `size` is read.
std::uint64_t HashOf(const void* bytes, std::size_t size, std::uint64_t seed) {
  std::uint64_t hash = seed * 0x9e3779b97f4a7c15u;
  const auto* at = static_cast<const unsigned char*>(bytes);
  for (std::size_t done = 0; done < size; done += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, at + done, std::min(sizeof word, size - done));
    hash = (hash ^ word) * 0xbf58476d1ce4e5b9u;
    hash ^= hash >> 31;
  }
  return hash;
}

std::uint64_t SeedOf(const Batch& batch) {
  // The mesh's address is hashed, not its contents. The + 1 keeps a first view and kind of 0 from
  // giving a seed of 0, which the multiplication would leave at 0.
  return HashOf(&batch.mesh, sizeof(const void*), (batch.view << 2) + static_cast<std::size_t>(batch.kind) + 1);
}

// From points between -1 and 1 on the x and y axes to the pixels they may colour.
class Extent {
 public:
  void Take(Vec2 point) {
    min_ = glm::min(min_, point);
    max_ = glm::max(max_, point);
  }
  PixelRect In(Vec2Int size) const {
    // The corners start inside out, so an extent that took no point fails this test.
    if (!(min_.x <= max_.x && min_.y <= max_.y)) return {};
    // At a width of 200, x from -0.5 to 0.25 becomes 50 to 125, and 49 to 126 with the rim.
    const Vec2 low = (min_ + 1.0f) * 0.5f * Vec2(size), high = (max_ + 1.0f) * 0.5f * Vec2(size);
    // Beyond the picture, or not a number: the clamp keeps it inside.
    const auto clamp = [&](float value, int axis) {
      // Clamped before the cast, because converting a float beyond the range of int is undefined.
      return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size[axis])));
    };
    PixelRect rect{{clamp(std::floor(low.x), 0), clamp(std::floor(low.y), 1)},
                   {clamp(std::ceil(high.x), 0), clamp(std::ceil(high.y), 1)}};
    // One value that is not finite makes the sum so too, and the thing then counts as covering the
    // whole picture.
    if (!std::isfinite(low.x + low.y + high.x + high.y)) rect = {{0, 0}, size};
    rect.min = glm::max(rect.min - kRim, Vec2Int(0));
    rect.max = glm::min(rect.max + kRim, size);
    return rect;
  }

 private:
  Vec2 min_{std::numeric_limits<float>::max()}, max_{std::numeric_limits<float>::lowest()};
};

}  // namespace

bool PixelRect::Meets(const PixelRect& other) const {
  // `max` lies just outside the rectangle, so two that merely touch share no pixel.
  return !empty() && !other.empty() && min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
         other.min.y < max.y;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // The corners of an empty rectangle would otherwise stretch the result.
  if (empty()) return other;
  if (other.empty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

std::span<const PixelRect> DamageFinder::Find(const DrawList& list, Vec2Int size, int atlas_generation) {
  current_ = &list;
  List(list, size, things_);
  // Equal things prove nothing in these cases: a reset atlas may hold another picture at the same
  // place, and an instance's bytes do not include its view's matrix.
  whole_ = !known_ || size != size_ || atlas_generation != atlas_generation_ || list.views() != last_.views();
  rects_.clear();

  // The things that both lists draw in the same order need not be drawn again where nothing else covers them.
  std::size_t changes = 0;
  const auto changed = [&](const Thing& thing) {
    Add(thing.bounds);
    ++changes;
  };
  std::size_t old_at = 0, new_at = 0;
  const std::size_t old_end = last_things_.size(), new_end = things_.size();
  while (!whole_ && old_at < old_end && new_at < new_end) {
    // The whole picture is due anyway, so this ends the walk and its search, which can try 560
    // pairs for one change.
    if (changes > kMostChanges) whole_ = true;
    if (Same(last_things_[old_at], things_[new_at])) {
      ++old_at, ++new_at;
      continue;
    }
    // The nearest pair further on that matches, taking as few things from either list as it can.
    std::size_t skip_old = 1, skip_new = 1;
    // With A B C before and A X B C now, B meets X; skipping one new thing pairs B with B, so X
    // alone has changed. When nothing matches in reach, one thing of each list counts as changed.
    for (std::size_t skipped = 1; skipped <= kLookAhead; ++skipped) {
      for (std::size_t from_old = 0; from_old <= skipped; ++from_old) {
        const std::size_t from_new = skipped - from_old;
        if (old_at + from_old < old_end && new_at + from_new < new_end &&
            Same(last_things_[old_at + from_old], things_[new_at + from_new])) {
          skip_old = from_old, skip_new = from_new;
          // The break leaves only the inner loop; this ends the outer one.
          skipped = kLookAhead;
          break;
        }
      }
    }
    // A thing that moved adds both its bounds: the old place must be uncovered and the new one
    // painted.
    for (; skip_old > 0; --skip_old) changed(last_things_[old_at++]);
    for (; skip_new > 0; --skip_new) changed(things_[new_at++]);
  }
  for (; !whole_ && old_at < old_end; ++old_at) changed(last_things_[old_at]);
  for (; !whole_ && new_at < new_end; ++new_at) changed(things_[new_at]);

  std::int64_t area = 0;
  // Overlaps are counted more than once, which leans towards drawing the whole picture.
  for (const PixelRect& rect : rects_) area += rect.area();
  // The number of changes is tested again, since the loops over the leftovers add to it without a
  // test.
  if (changes > kMostChanges || static_cast<double>(area) > kMostShare * size.x * size.y) whole_ = true;

  known_ = true;
  size_ = size;
  atlas_generation_ = atlas_generation;
  // The list and its things must be kept together: Same uses the indices in last_things_ to reach
  // into last_.
  last_ = list;
  std::swap(last_things_, things_);
  current_ = nullptr;
  // The span looks into rects_, so it holds only until the next Find.
  return whole_ ? Whole() : std::span<const PixelRect>(rects_);
}

// Fills `things` in drawing order, with thing_bounds_ matching it index for index.
void DamageFinder::List(const DrawList& list, Vec2Int size, std::vector<Thing>& things) {
  things.clear();
  thing_bounds_.clear();
  const std::vector<FlatVertex>& vertices = list.vertices();
  const std::vector<MeshInstance>& instances = list.instances();
  for (std::size_t index = 0; index < list.batches().size(); ++index) {
    const Batch& batch = list.batches()[index];
    const std::uint64_t seed = SeedOf(batch);
    if (!batch.mesh) {
      // Flat batches count in quads of four vertices, mesh batches in instances; a thing's `at`
      // follows its batch.
      for (std::size_t quad = batch.first; quad < batch.first + batch.count; ++quad) {
        const FlatVertex* corners = &vertices[quad * 4];
        Extent extent;
        for (int corner = 0; corner < 4; ++corner) extent.Take(Vec2(corners[corner].position));
        things.push_back({HashOf(corners, 4 * sizeof(FlatVertex), seed), index, quad, extent.In(size)});
        thing_bounds_.push_back(things.back().bounds);
      }
      continue;
    }
    // The mesh's box is measured once for the batch, so that an instance needs eight corners
    // transformed instead of all its vertices.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : batch.mesh->vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    const Mat4& view = list.views()[batch.view];
    for (std::size_t at = batch.first; at < batch.first + batch.count; ++at) {
      const MeshInstance& instance = instances[at];
      Extent extent;
      for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the sides: 5, binary 101, takes high x, low y and high z.
        const Vec4 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z, 1);
        const Vec4 clip = view * Vec4(glm::dot(instance.rows[0], local), glm::dot(instance.rows[1], local),
                                      glm::dot(instance.rows[2], local), 1);
        extent.Take(Vec2(clip) / clip.w);
      }
      things.push_back({HashOf(&instance, sizeof instance, seed), index, at, extent.In(size)});
      thing_bounds_.push_back(things.back().bounds);
    }
  }
}

bool DamageFinder::Same(const Thing& old_thing, const Thing& new_thing) const {
  // Different hashes settle it cheaply. Equal ones may be chance, and a false match would leave
  // old pixels standing, so the batches and bytes are compared as well.
  if (old_thing.hash != new_thing.hash) return false;
  const Batch &old_batch = last_.batches()[old_thing.batch], &new_batch = current_->batches()[new_thing.batch];
  if (old_batch.kind != new_batch.kind || old_batch.view != new_batch.view || old_batch.mesh != new_batch.mesh) {
    return false;
  }
  if (new_batch.mesh) {
    const MeshInstance &old_instance = last_.instances()[old_thing.at],
                       &new_instance = current_->instances()[new_thing.at];
    return std::memcmp(&old_instance, &new_instance, sizeof(MeshInstance)) == 0;
  }
  const FlatVertex *old_corners = &last_.vertices()[old_thing.at * 4],
                   *new_corners = &current_->vertices()[new_thing.at * 4];
  return std::memcmp(old_corners, new_corners, 4 * sizeof(FlatVertex)) == 0;
}

void DamageFinder::Add(const PixelRect& rect) {
  if (rect.empty()) return;
  PixelRect joined = rect;
  const auto waste = [](const PixelRect& a, const PixelRect& b) {
    const PixelRect overlap{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    // Two 10 by 10 rectangles set off by 5 on both axes have a union of 225, so the waste is 225 -
    // 200 + 25 = 50 pixels.
    return a.Union(b).area() - a.area() - b.area() + overlap.area();
  };
  // Whatever joins it may now join another.
  for (std::size_t at = 0; at < rects_.size();) {
    if (waste(rects_[at], joined) <= kMostWaste) {
      joined = joined.Union(rects_[at]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(at));
      at = 0;
    } else {
      ++at;
    }
  }
  rects_.push_back(joined);
  // Past the limit, the pair that wastes least is joined, whatever its waste.
  if (rects_.size() <= kMostRects) return;

  std::size_t first = 0, second = 1;
  for (std::size_t a = 0; a < rects_.size(); ++a) {
    for (std::size_t b = a + 1; b < rects_.size(); ++b) {
      if (waste(rects_[a], rects_[b]) < waste(rects_[first], rects_[second])) first = a, second = b;
    }
  }
  joined = rects_[first].Union(rects_[second]);
  // `second` is the larger index and goes first, as erasing `first` would shift it.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
  // The joined rectangle may now take in others. Two have gone and at most one comes back, so the
  // count is within the limit again.
  Add(joined);
}

std::span<const PixelRect> DamageFinder::Whole() {
  // Reads size_, which Find must therefore set before it calls this.
  rects_.assign(1, PixelRect{{0, 0}, size_});
  return rects_;
}

}  // namespace brim
