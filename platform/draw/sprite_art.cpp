#include "platform/draw/sprite_art.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/draw/screen.h"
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

struct Library {
  std::unordered_map<std::string, SpriteArt> by_name;
};

std::vector<float> NumbersOfAttribute(std::string_view tag, std::string_view name) {
  std::size_t at = tag.find(name);
  while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(name, at + 1);
  std::vector<float> numbers;
  if (at == tag.npos) return numbers;
  for (at += name.size(); (at = tag.find_first_not_of(" ,\"'", at)) != tag.npos;) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    at = end - tag.data();
  }
  return numbers;
}

Vec2 DeclaredSize(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  const std::vector<float> width = NumbersOfAttribute(tag, "width=");
  const std::vector<float> height = NumbersOfAttribute(tag, "height=");
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const std::vector<float> box = NumbersOfAttribute(tag, "viewBox=");
  return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

}  // namespace

Vec2 Sprite::Size() const { return *this ? SpriteArt::Of(*this).size() : Vec2(0); }

SpriteArt& SpriteArt::Of(const Sprite& sprite) {
  return Engine::Global<Library>().by_name.try_emplace(sprite.name(), sprite.name()).first->second;
}

SpriteArt::SpriteArt(const std::string& name) : file_("art/" + name + ".svg") {
  svg_ = TryReadAsset(file_).value_or("");
  size_ = DeclaredSize(svg_);
  if (!(size_.x > 0 && size_.y > 0)) Reject(svg_.empty() ? "is missing" : "declares no size");
}

void SpriteArt::Reject(std::string_view reason) {
  LogError("The picture {} {}", file_, reason);
  size_ = Vec2(0);
}

const Rect* SpriteArt::Find(Atlas& atlas, Vec2 pixels) {
  ArtDecoder* decoder = Engine::Instance().config().art_decoder.get();
  if (size_.x == 0 || !decoder) return nullptr;

  const float longest_side = std::max(size_.x, size_.y);
  float longest = longest_side * std::max(pixels.x / size_.x, pixels.y / size_.y);
  longest = std::max(longest, std::min(longest * kOversampling, kLargestOversampled));
  longest = std::min({longest, Screen::Instance().size().y, static_cast<float>(atlas.side()) / 2});
  const float width = std::ceil(std::max(kSmallestCopy, longest * atlas.quality()) * size_.x / longest_side);

  std::erase_if(copies_, [&](const Copy& copy) { return !atlas.Holds(copy.slot); });
  for (const Copy& copy : copies_) {
    if (width <= copy.width * kMostEnlarged && width * kMostReduced >= copy.width) return &copy.slot.uv;
  }
  if (atlas.overflowed()) return nullptr;

  const Bitmap bitmap = decoder->RasteriseSvg(svg_, TruncateToInt(width));
  if (bitmap.bytes.empty()) {
    Reject("cannot be drawn");
    return nullptr;
  }
  const AtlasSlot slot = atlas.Add(bitmap, size_ * (width / size_.x));
  return atlas.Holds(slot) ? &copies_.emplace_back(Copy{width, slot}).slot.uv : nullptr;
}

}  // namespace brim
