// Picks the scripted tutorial of the level being played and runs it when the level-start queue has presented everything
// else. The holder, the touch control and the power-up bar obey its current step.
#pragma once

#include "core/container/dependency_container.h"
#include "core/routines/sole_coroutine.h"
#include "platform/base/signal.h"

namespace brim {

class TutorialCoroutine;
struct GameStateUpdatedEvent;
struct TutorialBlueprint;
struct TutorialStep;

class TutorialService : public Service<TutorialService> {
 public:
  void Init() override;

  // Runs the level's tutorial, when it has one. Called once per level start.
  void TryExecute();
  // A step is current: from the first step's set-up until the last one is done.
  bool IsActive() const;
  // None while no tutorial runs.
  const TutorialStep* GetCurrentTutorialStep() const;

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);

  const TutorialBlueprint* tutorial_blueprint_ = nullptr;
  // Forgotten however it ends, so that it is never cancelled twice.
  SoleCoroutine<TutorialCoroutine> tutorial_coroutine_;
  Subscription subscription_;
};

}  // namespace brim
