// An advanced highlight: a sequence of steps, each cutting holes over parts of the level or the display, with a text
// bubble. A step starts and completes on what the player does with the holder: a drag, a throw, a swap.
#pragma once

#include "interface/guidance/highlight_coroutine.h"
#include "platform/base/ref.h"

namespace brim {

class UIAdvanceHighlightPanel;
enum class EAdvanceHighlightStepCondition;
struct AdvanceHighlightBlueprint;
struct AdvanceHighlightStep;

class AdvanceHighlightCoroutine final : public AHighlightCoroutine {
 public:
  explicit AdvanceHighlightCoroutine(const AdvanceHighlightBlueprint& blueprint);

  // While the current step asks for it.
  bool HoldInGamePanelQueue() const override;
  // None between steps.
  const AdvanceHighlightStep* GetCurrentStep() const { return current_step_; }

 private:
  Routine Execute() override;
  void OnDestroy() override;
  void OnCondition(EAdvanceHighlightStepCondition condition);
  void AddMasks(const AdvanceHighlightStep& step) const;
  void PlaceTextBubble(const AdvanceHighlightStep& step) const;
  void EnableInputs();

  const AdvanceHighlightBlueprint& advance_highlight_blueprint_;
  Ref<UIAdvanceHighlightPanel> advance_highlight_panel_;
  const AdvanceHighlightStep* current_step_ = nullptr;
  int current_step_index_ = 0;
  bool is_started_ = false;
  bool is_completed_ = false;
  bool inputs_disabled_ = false;
};

}  // namespace brim
