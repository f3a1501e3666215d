// One run of a level's scripted tutorial: each step shows its pointers and waits for its goal, a time, a throw onto
// one cell or a swap. A static pointer may stay for the whole level; the run completes only once that has gone.
#pragma once

#include <vector>

#include "core/routines/coroutine.h"
#include "platform/base/ref.h"

namespace brim {

class BaseIndicatorComponent;
struct TutorialBlueprint;
struct TutorialIndicatorData;
struct TutorialStep;

class TutorialCoroutine final : public ACoroutine {
 public:
  explicit TutorialCoroutine(const TutorialBlueprint& blueprint);

  // None before the first step and after the last.
  const TutorialStep* GetCurrentStep() const { return tutorial_step_; }

 private:
  Routine Execute() override;
  void OnDestroy() override;

  void TryInstantiateIndicators();
  void TryClearPreviousIndicators();
  void KillStaticIndicator();

  const TutorialBlueprint& tutorial_blueprint_;
  const TutorialStep* tutorial_step_ = nullptr;
  // The current step's goal is not reached yet.
  bool is_locked_ = false;
  Ref<BaseIndicatorComponent> static_tutorial_indicator_component_;
  std::vector<Ref<BaseIndicatorComponent>> tutorial_indicator_components_;
};

}  // namespace brim
