// The screen after a level was given up, its life already spent: try again, or close it to go to the menu.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class Text;

class UILivesFailPanel : public OverlayUIScreenBase {
 public:
  UILivesFailPanel();

  void Show(Action on_completed = {}) override;
  void HideFromCloseButtonPressed() override;

 private:
  void OnTryAgainButtonPressed();

  Text* level_number_text_;
};

}  // namespace brim
