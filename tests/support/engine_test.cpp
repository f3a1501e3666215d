/*
 * Builds an engine on a temporary folder and advances it by whole fixed frames.
 */
#include "tests/support/engine_test.h"

#include "tools/driver/pictures.h"

namespace brim {

EngineTest::EngineTest() {
  config_.assets_folder = std::filesystem::path(SourceFolder()) / "data";
  config_.data_folder = folder_.path();
  config_.art_decoder = MakeDriverArtDecoder();
  Restart();
}

// The old engine is destroyed before the new one is built, so two never coexist.
void EngineTest::Restart() { engine_.emplace(config_); }

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
}

// Rounds to whole frames: 1.05 seconds is 63.
void EngineTest::RunFor(double seconds) { Step(RoundToInt(seconds / kFrame)); }

}  // namespace brim
