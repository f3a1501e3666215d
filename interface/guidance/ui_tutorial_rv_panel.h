// Introduces the rewarded third stack on the level where it first appears: the screen dims, the slot and its advert
// button stand lit in front and pulse, and the next press on that button gives the stack for free. Claiming it or, when
// the highlight allows, skipping closes the screen; so does any change of the game state, at once.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/guidance/highlight_panel_layouts.h"
#include "platform/base/ref.h"

namespace brim {

class RVThirdStack;
struct SimpleHighlightBlueprint;

class UITutorialRVPanel final : public OverlayUIScreenBase {
 public:
  UITutorialRVPanel();

  void Init() override;
  // A highlight of another kind is refused, with an error, and the screen closes.
  void Setup(const SimpleHighlightBlueprint& target_highlight_blueprint);
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  // Closes the screen when the highlight lets the player skip.
  void Skip();

 private:
  void SetHighlightEffect(bool state) const;
  void OnDestroy() override;

  TutorialRVLayout layout_;
  const SimpleHighlightBlueprint* highlight_blueprint_ = nullptr;
  Ref<RVThirdStack> rv_third_stack_;
  bool is_highlighting_ = false;
  Subscriptions subscriptions_;
};

}  // namespace brim
