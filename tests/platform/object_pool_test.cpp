/*
 * Checks the order in which the pool reuses, creates and destroys objects, by having its callbacks
 * write a trace that is compared whole.
 */
#include "platform/base/object_pool.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brim {
namespace {

TEST(ObjectPoolTest, ReusesTheLastGivenBackKeepsAFewAndNeverHandsOneOutTwice) {
  int made = 0;
  std::string heard;
  ObjectPool<int> pool({.create = [&] { return ++made; },
                        .on_get = [&](int& n) { heard += fmt::format("g{} ", n); },
                        .on_release = [&](int& n) { heard += fmt::format("r{} ", n); },
                        .on_destroy = [&](int& n) { heard += fmt::format("d{} ", n); }},
                       /*initial_capacity=*/4, /*max_idle=*/2);
  const int first = pool.Get(), second = pool.Get(), third = pool.Get();
  pool.Release(first);
  // Given back twice, but the trace has a single r1.
  pool.Release(first);
  pool.Release(second);
  // Two are idle already, so 3 is released and then destroyed.
  pool.Release(third);
  EXPECT_EQ(pool.Get(), second);
  EXPECT_EQ(pool.Get(), first);
  // Nothing is idle, so a new one is made.
  EXPECT_EQ(pool.Get(), 4);
  pool.Release(first);
  pool.Clear();
  EXPECT_EQ(pool.idle_count(), 0);
  EXPECT_EQ(heard, "g1 g2 g3 r1 r2 r3 d3 g2 g1 g4 r1 d1 ");
}

}  // namespace
}  // namespace brim
