/*
 * Finds the first svg tag by plain string searches, without an XML parser, and writes it anew for
 * a band of rows. Of splits the tag into attributes, takes the size, view box and detail from
 * them, and keeps the others as text. Band puts its new tag between the untouched text before and
 * after the old one. It relies on the offsets that Of stored, so it needs the very text that Of
 * read, and a root whose bands() is true, since the offsets and view box are otherwise unset.
 */
#include "platform/draw/svg_root.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace brim {
namespace {

// The declared size and the view box must agree this closely on the scale of the two axes.
constexpr float kEvenScale = 1e-4f;

struct Attribute {
  std::string_view name, value;
  // Where it lies in the tag, quotes included.
  std::size_t start = 0, end = 0;
};

// The attributes of a tag's text, from its name to the closing '>'; none when the text is not plainly formed.
std::optional<std::vector<Attribute>> AttributesOf(std::string_view tag) {
  std::vector<Attribute> attributes;
  for (std::size_t at = tag.find_first_of(" \t\r\n/>"); at != tag.npos;) {
    at = tag.find_first_not_of(" \t\r\n", at);
    if (at == tag.npos || tag[at] == '>' || tag[at] == '/') return attributes;
    const std::size_t equals = tag.find('=', at);
    const std::size_t open =
        equals == tag.npos || equals == at ? tag.npos : tag.find_first_not_of(" \t\r\n", equals + 1);
    if (open == tag.npos || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[open], open + 1);
    // Of cuts the tag at the first '>', so a '>' inside a value leaves its quote open and the
    // whole tag is refused here.
    if (close == tag.npos) return std::nullopt;
    attributes.push_back({tag.substr(at, tag.find_last_not_of(" \t\r\n", equals - 1) + 1 - at),
                          tag.substr(open + 1, close - open - 1), at, close + 1});
    at = close + 1;
  }
  return std::nullopt;
}

// All or nothing: "0 0 64 32" gives four numbers, but "64px" or "100%" gives none, so a size with
// units falls back to the view box.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (std::size_t at = 0; (at = text.find_first_not_of(" ,\t\r\n", at)) != text.npos;) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    if (error != std::errc()) return {};
    numbers.push_back(number);
    at = end - text.data();
  }
  return numbers;
}

}  // namespace

std::optional<SvgRoot> SvgRoot::Of(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = start == svg.npos ? svg.npos : svg.find('>', start);
  if (end == svg.npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end + 1 - start);
  const std::optional<std::vector<Attribute>> attributes = AttributesOf(tag);
  if (!attributes) return std::nullopt;

  SvgRoot root;
  std::vector<float> width, height, box;
  bool stretched = false;
  for (const Attribute& attribute : *attributes) {
    if (attribute.name == "width") {
      width = Numbers(attribute.value);
    } else if (attribute.name == "height") {
      height = Numbers(attribute.value);
    } else if (attribute.name == "viewBox") {
      box = Numbers(attribute.value);
    } else if (attribute.name == "data-detail") {
      const std::vector<float> detail = Numbers(attribute.value);
      if (detail.size() == 1 && detail[0] > 0) root.detail_ = std::min(detail[0], 1.0f);
    } else {
      // Kept word for word, quotes included, for Band to repeat after the size and view box that
      // it writes itself.
      stretched |= attribute.name == "preserveAspectRatio";
      root.other_attributes_ += fmt::format(" {}", tag.substr(attribute.start, attribute.end - attribute.start));
    }
  }
  // The view box goes first so that the declared size can replace it, which takes both width and
  // height.
  if (box.size() == 4) root.size_ = {box[2], box[3]};
  if (!width.empty() && !height.empty()) root.size_ = {width[0], height[0]};
  if (box.size() != 4 || !(root.size_.x > 0 && root.size_.y > 0 && box[2] > 0 && box[3] > 0) || stretched) {
    return root;
  }

  const float across = root.size_.x / box[2], down = root.size_.y / box[3];
  // 128 by 64 over a view box of 64 by 32 scales both axes by 2, so bands line up; 128 by 65
  // scales them by 2 and 2.03, so they do not.
  root.bands_ = std::abs(across - down) <= kEvenScale * across;
  root.tag_start_ = start;
  root.tag_end_ = end;
  root.view_box_ = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  return root;
}

int SvgRoot::Rows(int width) const {
  return static_cast<int>(std::ceil(size_.y * (static_cast<float>(width) / size_.x)));
}

// For a size of 128 by 64, a view box of 0 0 64 32 and 256 pixels across, rows 32 to 63 become
// height 16 and view box 0 8 64 8. The scale stays 2, as in the whole picture.
std::string SvgRoot::Band(std::string_view svg, int width, int first, int count) const {
  // The view box's units in one pixel.
  const double unit = static_cast<double>(view_box_.size().x) / width;
  return fmt::format(R"({}<svg width="{}" height="{}" viewBox="{} {} {} {}"{}{})", svg.substr(0, tag_start_), size_.x,
                     static_cast<double>(size_.x) * count / width, view_box_.min.x, view_box_.min.y + first * unit,
                     view_box_.size().x, count * unit, other_attributes_, svg.substr(tag_end_));
}

}  // namespace brim
