// A small set that is walked in the order its elements were added, so rules that walk it repeat from run to run.
// Lookups are linear: it is meant for a board's worth of elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace brim {

template <class T>
class OrderedSet {
 public:
  // Both answer whether the set changed.
  bool Add(const T& element) {
    if (Contains(element)) return false;
    elements_.push_back(element);
    return true;
  }
  bool Remove(const T& element) {
    const auto found = std::find(begin(), end(), element);
    if (found == end()) return false;
    elements_.erase(found);
    return true;
  }
  void Clear() { elements_.clear(); }

  bool Contains(const T& element) const { return std::find(begin(), end(), element) != end(); }
  bool empty() const { return elements_.empty(); }
  std::size_t size() const { return elements_.size(); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }
  // Copy it before a loop that changes the set.
  const std::vector<T>& elements() const { return elements_; }

 private:
  std::vector<T> elements_;
};

}  // namespace brim
