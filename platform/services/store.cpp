/*
 * Scans the store's list from the front and answers with a pointer into it, not a copy.
 */
#include "platform/services/store.h"

#include <algorithm>

namespace brim {

const StoreProduct* Store::FindProduct(std::string_view id) const {
  const Products* list = products();
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, id, &StoreProduct::id);
  return found == list->end() ? nullptr : &*found;
}

}  // namespace brim
