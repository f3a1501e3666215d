/*
 * Checks equality and hashing of the checkpoint records at their three levels: a checkpoint, a
 * ladder of them and a set of ladders. At each level the list inside may be absent, which is a
 * different value from an empty list. Records that compare equal must hash alike, or lookups by
 * hash would miss them.
 */
#include "races/shared/checkpoint_records.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

using Rewards = std::vector<RewardInfos>;

SerializableCheckpointData Checkpoint(int points, std::optional<Rewards> rewards) {
  return {points, std::move(rewards)};
}

TEST(CheckpointRecordsTest, AbsentListsEqualOnlyAbsentOnesAndEqualRecordsHashAlike) {
  const Rewards coins{{RewardType::Coins, 50}};
  struct Case {
    SerializableCheckpointData a, b;
    bool equal;
  };
  // Each unequal pair differs in a single respect, so a failing index points at the part of the
  // comparison that was skipped.
  const std::vector<Case> cases{
      {Checkpoint(3, std::nullopt), Checkpoint(3, std::nullopt), true},
      {Checkpoint(3, std::nullopt), Checkpoint(3, Rewards{}), false},
      {Checkpoint(3, coins), Checkpoint(3, coins), true},
      {Checkpoint(3, coins), Checkpoint(4, coins), false},
      {Checkpoint(3, coins), Checkpoint(3, Rewards{{RewardType::Coins, 60}}), false},
      {Checkpoint(3, coins), Checkpoint(3, Rewards{{RewardType::Heart, 50}}), false},
      {Checkpoint(3, coins), Checkpoint(3, Rewards{coins[0], coins[0]}), false},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    EXPECT_EQ(c.a == c.b, c.equal) << index;
    // Asked both ways round, because an absent list could be handled on one side only.
    EXPECT_EQ(c.b == c.a, c.equal) << index;
    // Only equal records promise equal hashes; different ones may collide, so nothing is asked of
    // them here.
    if (c.equal) {
      EXPECT_EQ(c.a.Hash(), c.b.Hash()) << index;
    }
  }

  // The ladders and their sets compare their lists the same way, element by element and in order.
  const SerializableCheckpointsArray ladder{{{Checkpoint(1, coins), Checkpoint(5, std::nullopt)}}};
  const SerializableCheckpointsArray reversed{{{Checkpoint(5, std::nullopt), Checkpoint(1, coins)}}};
  EXPECT_EQ(SerializableCheckpointsArray{}, SerializableCheckpointsArray{});
  EXPECT_NE(SerializableCheckpointsArray{}, SerializableCheckpointsArray{std::vector<SerializableCheckpointData>{}});
  EXPECT_NE(ladder, reversed);
  EXPECT_EQ(SerializableCheckpointsArray{}.Hash(), 0u);
  // The same two checkpoints in another order must give another hash, which a plain sum of their
  // hashes would not.
  EXPECT_NE(ladder.Hash(), reversed.Hash());

  const SerializableCheckpointConfigurations set{{{ladder, reversed}}};
  EXPECT_EQ(set, (SerializableCheckpointConfigurations{{{ladder, reversed}}}));
  EXPECT_EQ(std::hash<SerializableCheckpointConfigurations>()(set),
            (SerializableCheckpointConfigurations{{{ladder, reversed}}}).Hash());
  EXPECT_NE(set, (SerializableCheckpointConfigurations{{{ladder}}}));
  EXPECT_NE(set, SerializableCheckpointConfigurations{});
  EXPECT_EQ(SerializableCheckpointConfigurations{}.Hash(), 0u);
}

}  // namespace
}  // namespace brim
