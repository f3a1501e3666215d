// The store that charges nothing (local_store.cpp). What it remembers is kept in a file of the data folder, which the
// game counts among its records.
#pragma once

#include <string_view>

namespace brim {

inline constexpr std::string_view kLocalStoreFile = "store_purchases.json";

}  // namespace brim
