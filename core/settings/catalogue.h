// The two shapes that the catalogues share: looking an entry up by one field, and refusing two entries with one key.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/storage/json.h"

namespace brim {

// The first entry whose `field` is `key`, or none.
template <class List, class Field, class Key>
const typename List::value_type* FindBy(const List& list, Field field, const Key& key) {
  const auto entry = std::ranges::find(list, key, field);
  return entry == list.end() ? nullptr : &*entry;
}

// `list` was read from the array `json`, and `field` from each entry's member `name`.
template <class List, class Field>
void ExpectDistinct(const JsonReader& json, const List& list, Field field, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (FindBy(list, field, std::invoke(field, list[i])) != &list[i]) {
      json.Items()[i][name].Fail("a value that no earlier entry has");
    }
  }
}

}  // namespace brim
