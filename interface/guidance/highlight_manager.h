// Runs one highlight of the level at a time, and tells the level-start queue whether it must still wait.
#pragma once

#include "core/common/singleton.h"
#include "core/routines/sole_coroutine.h"

namespace brim {

class AHighlightCoroutine;
struct AHighlightBlueprint;

class HighlightManager : public Singleton<HighlightManager> {
 public:
  // Replaces the highlight that runs. A kind that is neither simple nor advanced runs nothing.
  void Run(const AHighlightBlueprint* highlight_blueprint);
  // The running highlight holds the queue: a simple one until a power-up is used, an advanced one while its step asks.
  bool IsRunning() const;

 private:
  void OnDestroy() override;

  // Forgotten however it ends: one cancelled with its level must not hold the next one's queue.
  SoleCoroutine<AHighlightCoroutine> highlight_coroutine_;
};

}  // namespace brim
