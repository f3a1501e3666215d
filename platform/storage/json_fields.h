// Reading and writing a record that lists its fields once, in a function that calls `visit` with each field and its
// stored key, in stored order:
//
//   template <class Record, class Visit>
//   void VisitFields(Record& record, Visit visit) { visit("Score", record.score); ... }
//
//   VisitFields(record, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
//   VisitFields(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
//
// A plain value that is absent leaves its field as it was; a nested record reads itself, from nothing too. A record's
// file adds overloads in its unnamed namespace, before it reads or writes, for the kinds these do not know, such as its
// enumerations, whose rules for an unknown number differ from one record to another. The calls stay in the file, so
// that each finds that file's overloads and no other's.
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

}  // namespace brim
