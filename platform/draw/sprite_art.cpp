#include "platform/draw/sprite_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/draw/rasteriser.h"
#include "platform/draw/screen.h"
#include "platform/draw/svg_root.h"
#include "platform/engine.h"
#include "platform/storage/assets.h"

namespace brim {
namespace {

constexpr float kSmallestCopy = 32;
// Small pictures get more pixels than they need, which keeps them crisp between pixels and while they pulse.
constexpr float kLargestOversampled = 256;
constexpr float kOversampling = 1.4f;
// A copy serves from slightly enlarged down to where filtering would begin to skip pixels.
constexpr float kMostEnlarged = 1.3f;
constexpr float kMostReduced = 1.6f;
// Holds all the art of a pass through the campaign at a phone's detail; with less, a level's first frames make again
// what was forgotten since the last pass.
constexpr std::size_t kBytesKept = std::size_t{24} << 20;
// A large picture is made in bands of about this many pixels, on several threads at once. Each band reads the whole
// text again: the longer the text, the fewer the bands.
constexpr int kBandPixels = 1 << 15;
constexpr std::size_t kBandText = std::size_t{128} << 10;
constexpr std::size_t kMostBands = 32;

struct Library {
  std::unordered_map<std::string, SpriteArt> by_name;
  std::size_t bytes_kept = 0;
  // Counts each use of a copy, which orders them by how recently they were used.
  std::uint64_t uses = 0;
};

}  // namespace

Vec2 Sprite::Size() const { return *this ? SpriteArt::Of(*this).size() : Vec2(0); }

SpriteArt& SpriteArt::Of(const Sprite& sprite) {
  return Engine::Global<Library>().by_name.try_emplace(sprite.name(), sprite.name()).first->second;
}

SpriteArt::SpriteArt(const std::string& name) : file_("art/" + name + ".svg") {
  svg_ = TryReadAsset(file_).value_or("");
  root_ = SvgRoot::Of(svg_);
  size_ = root_ ? root_->size() : Vec2(0);
  if (!(size_.x > 0 && size_.y > 0)) Reject(svg_.empty() ? "is missing" : "declares no size");
}

void SpriteArt::Reject(std::string_view reason) {
  LogError("The picture {} {}", file_, reason);
  size_ = Vec2(0);
}

float SpriteArt::WidthFor(const Atlas& atlas, Vec2 pixels) const {
  const float longest_side = std::max(size_.x, size_.y);
  float longest = longest_side * std::max(pixels.x / size_.x, pixels.y / size_.y);
  longest = std::max(longest, std::min(longest * kOversampling, kLargestOversampled));
  longest = std::max(kSmallestCopy, longest * root_->detail());
  longest = std::min({longest, Screen::Instance().size().y, static_cast<float>(atlas.side()) / 2});
  return std::ceil(std::max(kSmallestCopy, longest * atlas.quality()) * size_.x / longest_side);
}

std::vector<SpriteArt::Copy>::iterator SpriteArt::CopyServing(const Atlas& atlas, float width) {
  std::erase_if(copies_, [&](const Copy& copy) { return !copy.making && !copy.pixels && !atlas.Holds(copy.slot); });
  // An atlas at lower detail is one that ran out of room: a larger copy kept in memory would not fit either.
  const float most_reduced = atlas.quality() < 1 ? 1 : kMostReduced;
  return std::ranges::find_if(copies_, [&](const Copy& candidate) {
    return width <= candidate.width * kMostEnlarged && width * most_reduced >= candidate.width;
  });
}

void SpriteArt::Prepare(const Atlas& atlas, Rasteriser& rasteriser, Vec2 pixels) {
  ArtDecoder* decoder = Engine::Instance().config().art_decoder.get();
  if (size_.x == 0 || !decoder || atlas.side() == 0) return;
  const float width = WidthFor(atlas, pixels);
  if (CopyServing(atlas, width) == copies_.end()) Make(*decoder, rasteriser, width);
}

const Rect* SpriteArt::Find(Atlas& atlas, Rasteriser& rasteriser, Vec2 pixels) {
  ArtDecoder* decoder = Engine::Instance().config().art_decoder.get();
  if (size_.x == 0 || !decoder) return nullptr;

  const float width = WidthFor(atlas, pixels);
  const auto copy = CopyServing(atlas, width);
  if (copy == copies_.end()) {
    if (!atlas.overflowed()) Make(*decoder, rasteriser, width);
    return nullptr;
  }
  if (copy->making) return nullptr;
  copy->last_use = ++Engine::Global<Library>().uses;
  if (!atlas.Holds(copy->slot) && !atlas.overflowed()) {
    copy->slot = atlas.Add(copy->pixels, size_ * (copy->width / size_.x));
  }
  return atlas.Holds(copy->slot) ? &copy->slot.uv : nullptr;
}

void SpriteArt::Make(ArtDecoder& decoder, Rasteriser& rasteriser, float width) {
  copies_.push_back({.width = width, .making = true});
  const int across = TruncateToInt(width);
  const int rows = root_->Rows(across);
  const int most_bands = static_cast<int>(std::clamp<std::size_t>(kBandText / svg_.size(), 1, kMostBands));
  const int bands = root_->bands() ? std::clamp(across * rows / kBandPixels, 1, most_bands) : 1;
  auto made = std::make_shared<std::vector<Bitmap>>(bands);
  for (int band = 0; band < bands; ++band) {
    const int first = rows * band / bands, count = rows * (band + 1) / bands - first;
    const auto make = [this, &decoder, made, across, band, bands, first, count] {
      Bitmap& part = (*made)[band];
      part = decoder.RasteriseSvg(bands == 1 ? svg_ : root_->Band(svg_, across, first, count), across);
      if (bands > 1 && (part.size.x != across || part.size.y < count)) part = {};
      if (bands > 1 && !part.bytes.empty()) {
        part.size.y = count;
        part.bytes.resize(std::size_t{4} * across * count);
      }
      Atlas::Premultiply(part);
    };
    // The last to finish joins the bands.
    std::function<void()> finish;
    if (band == bands - 1) {
      finish = [this, &decoder, made, width, across] {
        Keep(width, Joined(decoder, *made, across));
        // The bands are let go at once, not when the whole frame's art is made.
        made->clear();
      };
    }
    rasteriser.Request(make, std::move(finish), static_cast<std::size_t>(across) * count);
  }
}

// On the composer's thread.
Bitmap SpriteArt::Joined(ArtDecoder& decoder, const std::vector<Bitmap>& bands, int across) const {
  if (std::ranges::none_of(bands, [](const Bitmap& band) { return band.bytes.empty(); })) return Atlas::WithRim(bands);
  if (bands.size() == 1) return {};
  // The decoder drew a band unlike the rest: the picture is drawn whole instead.
  Bitmap picture = decoder.RasteriseSvg(svg_, across);
  return picture.bytes.empty() ? picture : Atlas::Prepare(std::move(picture));
}

void SpriteArt::Keep(float width, Bitmap pixels) {
  std::erase_if(copies_, [&](const Copy& copy) { return copy.making && copy.width == width; });
  if (pixels.bytes.empty()) {
    Reject("cannot be drawn");
    return;
  }
  Library& library = Engine::Global<Library>();
  library.bytes_kept += pixels.bytes.size();
  copies_.push_back(
      {.width = width, .pixels = std::make_shared<const Bitmap>(std::move(pixels)), .last_use = ++library.uses});
}

void SpriteArt::ForgetBeyondBudget() {
  Library& library = Engine::Global<Library>();
  while (library.bytes_kept > kBytesKept) {
    Copy* oldest = nullptr;
    for (auto& [name, art] : library.by_name) {
      for (Copy& candidate : art.copies_) {
        if (candidate.pixels && (!oldest || candidate.last_use < oldest->last_use)) oldest = &candidate;
      }
    }
    library.bytes_kept -= oldest->pixels->bytes.size();
    oldest->pixels.reset();
  }
}

}  // namespace brim
