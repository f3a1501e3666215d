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

// Each measures and prints its figures.
void MeasureCampaign();
void MeasureScreens();

}  // namespace brim
