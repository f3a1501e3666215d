// The game as the figures play it: without a window, on a folder of its own, with only its errors shown.
#pragma once

#include "platform/base/log.h"
#include "tools/bench/figures.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"

namespace brim {

class BenchGame {
 public:
  BenchGame() : driver_(BRIM_SOURCE_FOLDER "/data", folder_.path()) {}
  ~BenchGame() { driver_.Quit(); }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  Driver& driver() { return driver_; }

 private:
  LogCapture errors_only_{&PrintErrorsOnly};
  TemporaryFolder folder_;
  Driver driver_;
};

// How much of the campaign to play while watching the heap: all of it five times, unless told otherwise.
struct HeapRun {
  // 0 for every level.
  int levels = 0;
  int passes = 5;
  // Also prints the heap in use after each pass.
  bool each_pass = false;
};

// Each measures and prints its figures.
void MeasureCampaign();
// To be run with the allocator's thread cache turned off (see brimtower_figures).
void MeasureHeapGrowth(const HeapRun& run);
void MeasureScreens();
// The start that finds `entries` rewards owed, one grant each.
void MeasureOwedStart(int entries);

}  // namespace brim
