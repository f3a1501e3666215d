// Tells which feature, if any, the level being played introduces.
#pragma once

#include "core/container/dependency_container.h"
#include "platform/base/signal.h"

namespace brim {

struct FeatureBlueprint;
struct GameStateUpdatedEvent;

class FeatureService : public Service<FeatureService> {
 public:
  void Init() override;

  bool IsActive() const { return feature_blueprint_ != nullptr; }
  const FeatureBlueprint* GetFeatureBlueprint() const { return feature_blueprint_; }

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);

  const FeatureBlueprint* feature_blueprint_ = nullptr;
  Subscription subscription_;
};

}  // namespace brim
