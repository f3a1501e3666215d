/*
 * Reads and writes JSON on top of nlohmann's ordered values, which keep members in the order they
 * were added. Parse bounds the nesting, parses the text into a shared Document and hands out a
 * reader of its root; stepping down with a key or Items gives further readers that share the
 * document and carry a longer path. A missing value travels on as a reader without one, until a
 * typed getter finds it unfit and Fail throws a JsonError with source and path. Json is the
 * building side: each owns its tree, grows by Set and Push, and is turned into text by Dump.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace brim {
namespace {

using Value = nlohmann::ordered_json;

// Copying and writing a value recurse, so nesting is bounded while it is parsed.
constexpr int kMaxDepth = 64;

// How deep the text's arrays and objects go at most, counted before parsing: the library's own way to watch the depth
// while it parses takes time that grows with the square of a long array's length.
int NestingOf(std::string_view text) {
  // For {"a":[1,[2]]} the depth climbs 1, 2, 3, so the answer is 3. Brackets need not be matched
  // by kind here, since the parser refuses text where they do not pair up.
  int depth = 0;
  int deepest = 0;
  bool is_in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (is_in_string) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
      if (c == '"') is_in_string = false;
    } else if (c == '"') {
      is_in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
constexpr std::size_t kMaxQuotedLength = 40;
// The two keys of tagged data: Members leaves out the type, and Items looks through an object to
// the array under its values key.
constexpr std::string_view kTypeKey = "$type";
constexpr std::string_view kValuesKey = "$values";

// Writes one line. Bytes that are not valid UTF-8 are replaced; the library's default would throw,
// even while an error message is being put together.
std::string DumpCompact(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

std::string Describe(const Value* value) {
  // Tells a missing value from a stored null, which is printed as null.
  if (!value) return "nothing";
  const std::string text = DumpCompact(*value);
  return text.size() <= kMaxQuotedLength ? text : text.substr(0, kMaxQuotedLength) + "...";
}

std::optional<std::int64_t> WholeNumberOf(const Value* value) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  if (!value || !value->is_number()) return std::nullopt;
  // Must come before the next check, which also holds for unsigned numbers: 2^63 would wrap to a
  // negative number there.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t{kMax}) return std::nullopt;
  if (value->is_number_integer()) return value->get<std::int64_t>();
  const double number = value->get<double>();
  // As a double, the largest int64 rounds up to 2^63, which no longer fits, hence >= and not >. So
  // 3.0 is accepted as 3, while 3.5 and 2^63 are refused.
  if (number != std::trunc(number) || std::abs(number) >= static_cast<double>(kMax)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::vector<JsonReader> Components(const JsonReader& vector, std::size_t count) {
  // Anything but a plain array counts as having no items and fails below with the path of the
  // whole vector, not of one component.
  std::vector<JsonReader> items = vector.IsArray() ? vector.Items() : std::vector<JsonReader>();
  if (items.size() != count) vector.Fail(fmt::format("an array of {} numbers", count));
  return items;
}

}  // namespace

// Shared by the readers made from one text. Their value pointers point into root, so it must stay
// unchanged once parsing is done.
struct JsonReader::Document {
  std::string source;
  Value root;
  bool nulls_are_values = false;
};

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
  return Parse(text, std::move(source), /*nulls_are_values=*/false);
}

JsonReader JsonReader::ParseStored(std::string_view text, std::string source) {
  return Parse(text, std::move(source), /*nulls_are_values=*/true);
}

JsonReader JsonReader::Parse(std::string_view text, std::string source, bool nulls_are_values) {
  const auto document = std::make_shared<Document>(Document{std::move(source), nullptr, nulls_are_values});
  if (NestingOf(text) > kMaxDepth) {
    throw JsonError(fmt::format("{}: nested more than {} deep", document->source, kMaxDepth));
  }
  try {
    // Blank text leaves the root null, which is treated as an empty document rather than an error.
    if (!Trim(text).empty()) document->root = Value::parse(text);
  } catch (const Value::exception& error) {
    const std::string_view message = error.what();
    // Drops the library's leading "[json.exception...]" tag. Without a bracket, find gives npos,
    // and adding 1 wraps to 0, which keeps the whole message.
    const std::string_view without_code = Trim(message.substr(message.find(']') + 1));
    throw JsonError(fmt::format("{}: not valid JSON: {:.200}", document->source, without_code));
  }
  JsonReader reader;
  reader.document_ = document;
  // A document that is only null holds nothing, however its members are read.
  return reader.At(document->root.is_null() ? nullptr : &document->root, {});
}

JsonReader JsonReader::At(const Value* value, std::string path) const {
  JsonReader reader;
  reader.document_ = document_;
  // The one place that decides what null means: after Parse a null member reads as missing, after
  // ParseStored it stays a value, so a getter expecting a number or a text throws on it.
  reader.value_ = value && (document_->nulls_are_values || !value->is_null()) ? value : nullptr;
  reader.path_ = std::move(path);
  return reader;
}

JsonReader JsonReader::operator[](std::string_view key) const {
  std::string path = path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
  // Lookups can be chained through missing members: with "a" absent, ["a"]["b"] gives a reader
  // without a value whose path is still "a.b" for a later error.
  if (!exists()) return At(nullptr, std::move(path));
  Expect(IsObject(), "an object");
  const auto member = value_->find(key);
  return At(member == value_->end() ? nullptr : &*member, std::move(path));
}

bool JsonReader::IsObject() const { return value_ && value_->is_object(); }
bool JsonReader::IsArray() const { return value_ && value_->is_array(); }
bool JsonReader::IsString() const { return value_ && value_->is_string(); }
bool JsonReader::IsNumber() const { return value_ && value_->is_number(); }
bool JsonReader::IsBool() const { return value_ && value_->is_boolean(); }
bool JsonReader::IsNull() const { return value_ && value_->is_null(); }

int JsonReader::Int() const {
  const std::int64_t number = Int64();
  Expect(std::in_range<int>(number), "a whole number that fits 32 bits");
  return static_cast<int>(number);
}

int JsonReader::IntBetween(int min, int max) const {
  // Does not go by way of Int, so that a wrong value is reported with the allowed range. Both ends
  // are included.
  const std::optional<std::int64_t> number = WholeNumberOf(value_);
  if (!number || *number < min || *number > max) Fail(fmt::format("a whole number from {} to {}", min, max));
  return static_cast<int>(*number);
}

std::int64_t JsonReader::Int64() const {
  const std::optional<std::int64_t> number = WholeNumberOf(value_);
  if (!number) Fail("a whole number");
  return *number;
}

float JsonReader::Float() const {
  // The shortest text of the largest float lies a hair above it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double number = Double();
  // The text 3.4028235e38 is about 1e-8 of its size above the largest float, so 2e-8 of room
  // admits it; the clamp then brings it back into range before the cast.
  Expect(std::abs(number) <= kLargest * (1 + 2e-8), "a number that fits 32 bits");
  return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

double JsonReader::Double() const {
  Expect(IsNumber(), "a number");
  return value_->get<double>();
}

bool JsonReader::Bool() const {
  Expect(IsBool(), "true or false");
  return value_->get<bool>();
}

std::string JsonReader::String() const {
  Expect(IsString(), "a text");
  return value_->get<std::string>();
}

Vec2 JsonReader::Vector2() const {
  const auto items = Components(*this, 2);
  return {items[0].Float(), items[1].Float()};
}

Vec2Int JsonReader::Vector2Int() const {
  const auto items = Components(*this, 2);
  return {items[0].Int(), items[1].Int()};
}

Vec3 JsonReader::Vector3() const {
  const auto items = Components(*this, 3);
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color JsonReader::Rgba() const {
  std::string text = IsString() ? String() : "";
  // Six digits mean opaque: "#ffc62e" becomes 0xffc62eff, whose upper 24 bits are the colour and
  // whose last byte, 255, gives alpha 1. With "#ffc62e80" alpha is 128/255, about 0.5.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so reaching the end proves that
  // all eight are digits.
  Expect(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
         "a colour such as \"#ffc62e\"");
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

int JsonReader::EnumValue(std::span<const std::string_view> names) const {
  std::vector<EnumName> table;
  // The size before adding is the row's index, so names stand for 0, 1, 2 in their order.
  for (const std::string_view name : names) table.emplace_back(table.size(), name);
  return EnumValue(table);
}

int JsonReader::EnumValue(std::span<const EnumName> names) const {
  const std::optional<std::int64_t> number = WholeNumberOf(value_);
  std::vector<std::string_view> choices;
  for (const EnumName& row : names) {
    // A text is matched by name and anything else by number. A fraction, a bool or a missing value
    // has no whole number, equals no row and so ends in Fail. With duplicate rows the first wins.
    if (IsString() ? EqualsIgnoringCase(String(), row.name) : number == row.value) return row.value;
    choices.push_back(row.name);
  }
  Fail(fmt::format("one of {}", fmt::join(choices, ", ")));
}

std::vector<JsonReader> JsonReader::Items() const {
  if (!exists()) return {};
  // Goes through the key lookup, so the items' paths include the values key.
  if (IsObject() && value_->contains(kValuesKey)) return (*this)[kValuesKey].Items();
  Expect(IsArray(), "an array");
  std::vector<JsonReader> items;
  items.reserve(value_->size());
  // The size before adding is the item's index, which gives paths such as "cars[0]".
  for (const Value& item : *value_) items.push_back(At(&item, fmt::format("{}[{}]", path_, items.size())));
  return items;
}

std::vector<int> JsonReader::Ints() const {
  return List([](const JsonReader& item) { return item.Int(); });
}

std::vector<float> JsonReader::Floats() const {
  return List([](const JsonReader& item) { return item.Float(); });
}

std::vector<std::string> JsonReader::Strings() const {
  return List([](const JsonReader& item) { return item.String(); });
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
  if (!exists()) return {};
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, JsonReader>> members;
  for (const auto& member : value_->items()) {
    // Looking the member up again by key gives it its path and the document's treatment of null; a
    // null member is still listed.
    if (member.key() != kTypeKey) members.emplace_back(member.key(), (*this)[member.key()]);
  }
  return members;
}

JsonReader JsonReader::Required() const {
  Expect(exists(), "a value");
  return *this;
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
  if (!holds) Fail(expected);
}

void JsonReader::Fail(std::string_view expected) const {
  // Gives messages such as: settings.json: speed: expected a number, found "fast". A reader that
  // belongs to no document names "JSON" as its source.
  throw JsonError(fmt::format("{}: {}{}expected {}, found {}", document_ ? document_->source : "JSON", path_,
                              path_.empty() ? "" : ": ", expected, Describe(value_)));
}

void JsonReader::ExpectOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    // Fails on the member rather than on the object, so that the message carries the unknown
    // field's own path. The type key is not complained of, since Members leaves it out.
    member.Fail(fmt::format("no such field (there are {})", fmt::join(keys, ", ")));
  }
}

std::string JsonReader::Dump() const { return value_ ? DumpCompact(*value_) : "null"; }

Json::Json() : value_(std::make_unique<Value>()) {}
Json::Json(bool value) : value_(std::make_unique<Value>(value)) {}
Json::Json(int value) : value_(std::make_unique<Value>(value)) {}
Json::Json(std::int64_t value) : value_(std::make_unique<Value>(value)) {}
// By way of its shortest text, so that 0.1f is written 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : value_(std::make_unique<Value>(value)) {}
Json::Json(std::string_view text) : value_(std::make_unique<Value>(text)) {}
Json::~Json() = default;
// Copies the whole tree, so changing one Json does not show in the other.
Json::Json(const Json& other) : value_(std::make_unique<Value>(*other.value_)) {}

Json& Json::operator=(const Json& other) {
  *value_ = *other.value_;
  return *this;
}

Json Json::Object() {
  Json json;
  *json.value_ = Value::object();
  return json;
}

Json Json::Array() {
  Json json;
  *json.value_ = Value::array();
  return json;
}

// The type is set first and therefore written first.
Json Json::TaggedObject(std::string_view type) { return Object().Set(kTypeKey, type); }
Json Json::TaggedArray(std::string_view type, const Json& array) { return TaggedObject(type).Set(kValuesKey, array); }

// A null Json becomes an object here, and an existing key gets the new value in its old position;
// on a number, text or array the library throws.
Json& Json::Set(std::string_view key, const Json& value) {
  (*value_)[std::string(key)] = *value.value_;
  return *this;
}

// Takes the subtree over instead of copying it, which matters when large trees are built from
// temporaries.
Json& Json::Set(std::string_view key, Json&& value) {
  (*value_)[std::string(key)] = std::move(*value.value_);
  return *this;
}

// A null Json becomes an array with its first item.
Json& Json::Push(const Json& value) {
  value_->push_back(*value.value_);
  return *this;
}

Json& Json::Push(Json&& value) {
  value_->push_back(std::move(*value.value_));
  return *this;
}

std::string Json::Dump() const { return DumpCompact(*value_); }

}  // namespace brim
