// Reading and writing JSON without the cost of the library's header. Members keep their order and 64-bit integers
// stay exact. Any text is safe to read: whatever is wrong with it becomes a JsonError that names the source, the field
// and what was expected.
//
//   const JsonReader level = ReadAssetJson("levels/first.json");
//   const int moves = level["Moves"].Int(0);                        // 0 when absent or null
//   const auto cells = level["Cells"].List(&JsonReader::Vector2Int);
//
//   Json::Object().Set("Id", 2).Set("Amounts", Json::ArrayOf(amounts)).Dump();
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/base/math.h"

namespace brim {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of the name table of an enumeration whose values have gaps.
struct EnumName {
  template <class E>
  constexpr EnumName(E enumerator, std::string_view text) : value(static_cast<int>(enumerator)), name(text) {}

  int value;
  std::string_view name;
};

// A place in a parsed document, which it keeps alive. A member that is missing or null is "absent": reading it throws
// unless a fallback is given, it has no items or members, and its own members are absent too. A value of the wrong type
// always throws.
class JsonReader {
 public:
  // An absent value.
  JsonReader() = default;
  // `source` names the file or setting in errors. Blank text is an absent value.
  static JsonReader Parse(std::string_view text, std::string source);
  // For what the game wrote itself, which never writes null where a value belongs: a null there is damage. So a null
  // member is not absent but a value of its own type, which every typed read refuses, fallback or not; a reader that
  // writes null on purpose checks IsNull first.
  static JsonReader ParseStored(std::string_view text, std::string source);

  JsonReader operator[](std::string_view key) const;
  bool exists() const { return value_ != nullptr; }
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool IsNull() const;

  // Whole numbers may be written 3 or 3.0; one that does not fit its type throws.
  int Int() const;
  int IntBetween(int min, int max) const;
  std::int64_t Int64() const;
  float Float() const;
  double Double() const;
  bool Bool() const;
  std::string String() const;
  // [x, y] and [x, y, z].
  Vec2 Vector2() const;
  Vec2Int Vector2Int() const;
  Vec3 Vector3() const;
  // "#rrggbb" or "#rrggbbaa".
  Color Rgba() const;

  int Int(int fallback) const { return exists() ? Int() : fallback; }
  std::int64_t Int64(std::int64_t fallback) const { return exists() ? Int64() : fallback; }
  float Float(float fallback) const { return exists() ? Float() : fallback; }
  double Double(double fallback) const { return exists() ? Double() : fallback; }
  bool Bool(bool fallback) const { return exists() ? Bool() : fallback; }
  std::string String(std::string_view fallback) const { return exists() ? String() : std::string(fallback); }

  // An enumerator by its name, in any case, or by its number. `names` is an array of string_view indexed by value, or
  // of EnumName.
  template <class E, class Names>
  E Enum(const Names& names) const {
    return static_cast<E>(EnumValue(names));
  }
  template <class E, class Names>
  E Enum(const Names& names, E fallback) const {
    return exists() ? Enum<E>(names) : fallback;
  }

  // Overwrites `field` unless the value is absent: for records whose defaults stand in their declaration.
  void Into(int& field) const { field = Int(field); }
  void Into(std::int64_t& field) const { field = Int64(field); }
  void Into(float& field) const { field = Float(field); }
  void Into(double& field) const { field = Double(field); }
  void Into(bool& field) const { field = Bool(field); }
  void Into(std::string& field) const { field = String(field); }
  void Into(Vec2& field) const { field = exists() ? Vector2() : field; }
  void Into(Vec2Int& field) const { field = exists() ? Vector2Int() : field; }
  void Into(Vec3& field) const { field = exists() ? Vector3() : field; }
  void Into(Color& field) const { field = exists() ? Rgba() : field; }

  // The elements of an array, plain or wrapped as {"$type": ..., "$values": [...]}.
  std::vector<JsonReader> Items() const;
  // `read` applied to every item.
  template <class Read>
  auto List(Read read) const {
    std::vector<std::invoke_result_t<Read, const JsonReader&>> list;
    for (const JsonReader& item : Items()) list.push_back(std::invoke(read, item));
    return list;
  }
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<std::string> Strings() const;
  // The members of an object in their order, without "$type".
  std::vector<std::pair<std::string, JsonReader>> Members() const;

  // This value, which must not be absent.
  JsonReader Required() const;
  // For the caller's own rules: Expect(min <= max, "at least Min").
  void Expect(bool holds, std::string_view expected) const;
  [[noreturn]] void Fail(std::string_view expected) const;
  // Catches misspelt fields in designer data.
  void ExpectOnly(std::initializer_list<std::string_view> keys) const;

  // The value as compact JSON text.
  std::string Dump() const;

 private:
  struct Document;

  static JsonReader Parse(std::string_view text, std::string source, bool nulls_are_values);
  JsonReader At(const nlohmann::ordered_json* value, std::string path) const;
  int EnumValue(std::span<const std::string_view> names) const;
  int EnumValue(std::span<const EnumName> names) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_ = nullptr;
  std::string path_;
};

// For text that may be damaged (stored or remote): what `read` makes of it, or none with a logged warning.
template <class Read>
auto TryReadJson(std::string_view text, std::string source, Read read)
    -> std::optional<std::invoke_result_t<Read, const JsonReader&>> {
  try {
    return read(JsonReader::Parse(text, std::move(source)));
  } catch (const JsonError& error) {
    LogWarning("{}", error.what());
    return std::nullopt;
  }
}

// A value being built for writing. Enumerators are written as their numbers.
class Json {
 public:
  // null.
  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(std::string_view text);
  template <class E>
  requires std::is_enum_v<E> Json(E enumerator) : Json(static_cast<int>(enumerator)) {}
  ~Json();
  Json(const Json& other);
  Json& operator=(const Json& other);

  static Json Object();
  static Json Array();
  // `write` turns one element into a value.
  template <class Range, class Write = std::identity>
  static Json ArrayOf(const Range& range, Write write = {}) {
    Json array = Array();
    for (const auto& element : range) array.Push(std::invoke(write, element));
    return array;
  }
  // An object that begins with a "$type" member, and an array wrapped in one. Readers never act on the tag.
  static Json TaggedObject(std::string_view type);
  static Json TaggedArray(std::string_view type, const Json& array);

  // Adds a member to an object, or replaces it in its place. A temporary's value is taken over, not copied.
  Json& Set(std::string_view key, const Json& value);
  Json& Set(std::string_view key, Json&& value);
  // Appends to an array, taking a temporary's value over too.
  Json& Push(const Json& value);
  Json& Push(Json&& value);

  // Compact UTF-8; bytes that are not UTF-8 are replaced.
  std::string Dump() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> value_;
};

}  // namespace brim
