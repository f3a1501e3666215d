// Value records that describe ladders of checkpoints: the points each checkpoint asks for and what it gives. They are
// compared and hashed by value; an absent list equals only another absent list, never an empty one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/player/rewards.h"

namespace brim {

struct SerializableCheckpointData {
  int points_required = 0;
  std::optional<std::vector<RewardInfos>> rewards;

  bool operator==(const SerializableCheckpointData&) const = default;
  std::size_t Hash() const;
};

struct SerializableCheckpointsArray {
  std::optional<std::vector<SerializableCheckpointData>> checkpoints;

  bool operator==(const SerializableCheckpointsArray&) const = default;
  // 0 without a list.
  std::size_t Hash() const;
};

struct SerializableCheckpointConfigurations {
  std::optional<std::vector<SerializableCheckpointsArray>> configurations;

  bool operator==(const SerializableCheckpointConfigurations&) const = default;
  // 0 without a list.
  std::size_t Hash() const;
};

}  // namespace brim

template <>
struct std::hash<brim::SerializableCheckpointData> {
  std::size_t operator()(const brim::SerializableCheckpointData& data) const { return data.Hash(); }
};
template <>
struct std::hash<brim::SerializableCheckpointsArray> {
  std::size_t operator()(const brim::SerializableCheckpointsArray& array) const { return array.Hash(); }
};
template <>
struct std::hash<brim::SerializableCheckpointConfigurations> {
  std::size_t operator()(const brim::SerializableCheckpointConfigurations& configurations) const {
    return configurations.Hash();
  }
};
