/*
 * Splits tagged text into letters in one forward pass. Read tries each '<' that has a later '>' as
 * a tag, and otherwise takes one UTF-8 letter. Colours and sizes have a stack each, so their tags
 * may overlap freely, and Add stamps the current look on every new entry. A tag that ApplyTag
 * refuses changes nothing and appears as ordinary letters.
 */
#include "platform/draw/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr char32_t kBrokenLetter = U'?';
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff4d5e},    {"green", 0x46c93a},
    {"blue", 0x2f9bff},  {"yellow", 0xffdc30}, {"orange", 0xff8f2e}, {"purple", 0x6a4be0},
};

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  // Succeeds only if the number uses up the whole text, so "12px" fails.
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // With nine characters the last two are alpha: #ff000080 splits into ff0000 and 128 / 255.
  return text.size() == 7 ? Color::Hex(*digits) : Color::Hex(*digits >> 8, (*digits & 0xff) / 255.0f);
}

// Takes one letter off the front.
char32_t TakeLetter(std::string_view& text) {
  // The text must not be empty. At least this byte is always consumed, which lets Read reach the
  // end of malformed text.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length in bytes: none for ASCII, 2 to 4 for longer letters, and
  // 1 for a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kBrokenLetter;
  char32_t letter = lead & (0x7f >> length);
  for (int index = 1; index < length; ++index) {
    // The offending byte stays in the text and starts the next letter.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kBrokenLetter;
    // Each byte adds six bits: E2 82 AC builds 2, then 82, then 20AC.
    letter = letter << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return letter;
}

class Parser {
 public:
  Parser(float font_size, std::vector<RichLetter>& letters) : font_size_(font_size), letters_(letters) {}

  void Read(std::string_view text) {
    while (!text.empty()) {
      const std::size_t tag_end = text.front() == '<' ? text.find('>') : text.npos;
      if (tag_end != text.npos && ApplyTag(text.substr(1, tag_end - 1))) {
        text.remove_prefix(tag_end + 1);
        continue;
      }
      const std::string_view before = text;
      RichLetter& added = Add();
      added.letter = TakeLetter(text);
      // Must be set before the next Add, which may move the letters and leave `added` dangling.
      added.source = before.substr(0, before.size() - text.size());
    }
  }

 private:
  RichLetter& Add() {
    return letters_.emplace_back(RichLetter{.scale = scales_.empty() ? 1 : scales_.back(),
                                            .colored = !colors_.empty(),
                                            .color = colors_.empty() ? kWhite : colors_.back(),
                                            .bold = bold_});
  }

  bool ApplyTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "/color") {
      // A closing tag without a partner is swallowed, not shown.
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "/size") {
      if (!scales_.empty()) scales_.pop_back();
    } else if (name == "color") {
      const std::optional<Color> color = ParseColor(value);
      if (!color) return false;
      colors_.push_back(*color);
    } else if (name == "size") {
      const bool relative = value.ends_with('%');
      const auto size = ParseWhole<float>(value.substr(0, value.size() - relative));
      if (!size || !(*size > 0)) return false;
      // Both forms are relative to the base font size, not to an enclosing tag: at size 24, "36"
      // and "150%" both give 1.5.
      scales_.push_back(*size / (relative ? 100 : font_size_));
    } else if (name == "sprite") {
      const auto index = ParseWhole<int>(value);
      if (!index) return false;
      Add().sprite = InlineSprites::Instance().At(*index);
    } else if (name == "sprite name") {
      Add().sprite = InlineSprites::Instance().Find(value);
    } else {
      return false;
    }
    return true;
  }

  float font_size_;
  std::vector<RichLetter>& letters_;
  std::vector<Color> colors_;
  std::vector<float> scales_;
  bool bold_ = false;
};

}  // namespace

void ParseRichText(std::string_view text, float font_size, std::vector<RichLetter>& letters) {
  letters.clear();
  Parser(font_size, letters).Read(text);
}

}  // namespace brim
