// The guidance steps of the level-start queue: the level's highlights, one after another, and then its tutorial.
#pragma once

#include "interface/hud/announcements/level_start_guidance.h"

namespace brim {

class LevelGuidance final : public ILevelStartGuidance {
 public:
  bool HasHighlights() const override;
  // Each highlight in priority order, waiting while it holds the queue.
  Routine RunHighlights() override;
  void TryExecuteTutorial() override;
};

}  // namespace brim
