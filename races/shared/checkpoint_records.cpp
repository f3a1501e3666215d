/*
 * Hashes checkpoint records from the inside out: rewards into a checkpoint, checkpoints into an
 * array, arrays into the configurations. Equal hashes do not prove equal contents.
 */
#include "races/shared/checkpoint_records.h"

namespace brim {
namespace {

// The running hash is shifted into each step, so the order of the values counts.
std::size_t Combine(std::size_t hash, std::size_t value) {
  return hash ^ (value + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2));
}

// The elements' hashes in order; 0 for no list.
template <class T, class HashOf>
std::size_t HashList(const std::optional<std::vector<T>>& list, HashOf hash_of) {
  if (!list) return 0;
  // An empty list gives 17, which tells it from an absent one.
  std::size_t hash = 17;
  for (const T& item : *list) hash = Combine(hash, hash_of(item));
  return hash;
}

}  // namespace

std::size_t SerializableCheckpointData::Hash() const {
  const std::size_t rewards_hash = HashList(rewards, [](const RewardInfos& reward) {
    return Combine(static_cast<std::size_t>(reward.reward_type), static_cast<std::size_t>(reward.reward_amount));
  });
  return Combine(static_cast<std::size_t>(points_required), rewards_hash);
}

std::size_t SerializableCheckpointsArray::Hash() const {
  return HashList(checkpoints, [](const SerializableCheckpointData& data) { return data.Hash(); });
}

std::size_t SerializableCheckpointConfigurations::Hash() const {
  return HashList(configurations, [](const SerializableCheckpointsArray& array) { return array.Hash(); });
}

}  // namespace brim
