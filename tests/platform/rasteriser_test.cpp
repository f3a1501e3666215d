/*
 * Queues jobs made of two callbacks, a make and a finish, and checks that Run completes the makes
 * before the first finish and calls the finishes in request order.
 */
#include "platform/draw/rasteriser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brim {
namespace {

TEST(RasteriserTest, MakesEverythingBeforeItFinishesAnyInTheOrderAsked) {
  Rasteriser rasteriser;
  constexpr int kJobs = 24;
  std::vector<int> made(kJobs), finished;
  for (int job = 0; job < kJobs; ++job) {
    // Stores job + 1, so a 0 left in the vector means a job not yet made. The last argument cycles
    // through 0 to 4 and must not change the order of the finishes.
    rasteriser.Request([&made, job] { made[job] = job + 1; },
                       [&, job] {
                         EXPECT_THAT(made, testing::Each(testing::Gt(0)));
                         finished.push_back(job);
                       },
                       static_cast<std::size_t>(job % 5));
  }
  rasteriser.Run();
  EXPECT_TRUE(rasteriser.idle());
  ASSERT_EQ(finished.size(), std::size_t{kJobs});
  for (int job = 0; job < kJobs; ++job) EXPECT_EQ(finished[job], job);

  // What a finish asks for waits for the next run.
  rasteriser.Request([] {}, [&] { rasteriser.Request([] {}, [&] { finished.push_back(-1); }, 1); }, 1);
  rasteriser.Run();
  // The first run called the outer finish, which queued a new job, so work is left until the
  // second run.
  EXPECT_FALSE(rasteriser.idle());
  rasteriser.Run();
  EXPECT_EQ(finished.back(), -1);
}

}  // namespace
}  // namespace brim
