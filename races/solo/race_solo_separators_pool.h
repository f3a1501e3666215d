// Copies of a bar separator, made on first use and kept for reuse under the pool's own node.
#pragma once

#include <optional>

#include "platform/base/object_pool.h"
#include "platform/scene/node.h"

namespace brim {

class RaceSoloProgressBarSeparatorsPool : public Component {
 public:
  static constexpr std::size_t kInitialCapacity = 40;

  // `prefab` is copied by `make`, under the pool's node.
  explicit RaceSoloProgressBarSeparatorsPool(std::function<Node&(Node& parent)> make) : make_(std::move(make)) {}

  // Active.
  Node& Get();
  // Inactive again, back under the pool's node, where it was placed.
  void Return(Node& item);

 private:
  ObjectPool<Node*>& Pool();

  std::function<Node&(Node& parent)> make_;
  std::optional<ObjectPool<Node*>> pool_;
};

}  // namespace brim
