// A bare engine with an empty scene, stepped by hand at sixty frames a second.
#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "tests/support/sandbox.h"

namespace brim {

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();

  // Replaces the engine with a new one on the same data folder, without telling the old one.
  void Restart();
  void Step(int frames = 1);
  void RunFor(double seconds);
  Node& root() const { return engine_->scene().root(); }

  LogWatch log_;
  TemporaryFolder folder_;
  // What the next Restart uses.
  EngineConfig config_;
  std::optional<Engine> engine_;
};

}  // namespace brim
