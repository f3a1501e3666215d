// Picks the highlights of the level being played, the highest priority first. The level-start queue runs them.
#pragma once

#include <vector>

#include "core/container/dependency_container.h"
#include "interface/guidance/level_guidance.h"
#include "platform/base/signal.h"

namespace brim {

struct AHighlightBlueprint;
struct GameStateUpdatedEvent;

// Also connects the level-start queue to guidance.
class HighlightService : public Service<HighlightService> {
 public:
  void Init() override;

  const std::vector<const AHighlightBlueprint*>& GetHighlightBlueprints() const { return highlight_blueprints_; }

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);

  std::vector<const AHighlightBlueprint*> highlight_blueprints_;
  LevelGuidance level_guidance_;
  Subscription subscription_;
};

}  // namespace brim
