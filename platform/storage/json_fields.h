// Reading and writing a record that lists its fields once, in a function that calls `visit` with each field and its
// stored key, in stored order:
//
//   template <class Record, class Visit>
//   void VisitFields(Record& record, Visit visit) { visit("Score", record.score); ... }
//
//   VisitFields(record, FieldReader(json));     // Read
//   VisitFields(*this, FieldWriter(object));    // Write
//
// A plain value that is absent leaves its field as it was; a nested record reads itself, from nothing too. A record's
// file adds overloads in namespace brim for the kinds these do not know, such as its enumerations, whose rules for an
// unknown number differ from one record to another.
#pragma once

#include <concepts>
#include <string_view>

#include "platform/storage/json.h"

namespace brim {

template <class T>
requires requires(const JsonReader& json, T& field) { json.Into(field); }
void ReadField(const JsonReader& json, T& field) { json.Into(field); }
template <class T>
requires requires(const JsonReader& json) {
  { T::Read(json) } -> std::same_as<T>;
}
void ReadField(const JsonReader& json, T& field) { field = T::Read(json); }
template <class T>
Json WriteField(const T& field) {
  if constexpr (requires { field.Write(); }) {
    return field.Write();
  } else {
    return Json(field);
  }
}

// What a Visit function is given to read each field from the member of its key, or to write it into one.
inline auto FieldReader(const JsonReader& json) {
  return [&json](std::string_view key, auto& field) { ReadField(json[key], field); };
}
inline auto FieldWriter(Json& object) {
  return [&object](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); };
}

}  // namespace brim
