// The screen of a simple highlight: the level dims but for the layers that the highlight camera lifts above it and for
// the power-up bar, which takes touches through it. The skip button closes it.
#pragma once

#include <string_view>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/guidance/highlight_panel_layouts.h"

namespace brim {

class UISimpleHighlightPanel final : public OverlayUIScreenBase {
 public:
  UISimpleHighlightPanel();

  void Show(Action on_completed = {}) override;

  void SetSkipText(std::string_view text) const;
  void SetDescriptionText(std::string_view text) const;
  void EnableSkipButton();
  void DisableSkipButton();

 private:
  void OnHideCompleted() override;
  void OnDestroy() override;
  void OpenBarHole() const;

  SimpleHighlightLayout layout_;
};

}  // namespace brim
