/*
 * Ties a screen's close buttons and its backdrop to one handler and keeps two flags that switch
 * them on and off. The flags outlast the buttons, so they can be set before a button is added.
 */
#include "interface/framework/overlay/overlay_ui_close_button.h"

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/ui/button.h"

namespace brim {

void OverlayUICloseButton::Add(Button& button) {
  close_buttons_.push_back(button);
  Bind(button);
}

void OverlayUICloseButton::SetBackgroundButton(Button& button) {
  background_close_button_ = button;
  Bind(button);
}

void OverlayUICloseButton::SetCloseButtonEnabled(bool enabled) {
  is_close_button_enabled_ = enabled;
  Refresh();
}

void OverlayUICloseButton::SetBackgroundCloseButtonEnabled(bool enabled) {
  is_background_close_button_enabled_ = enabled;
  Refresh();
}

void OverlayUICloseButton::SetAllEnabled(bool enabled) {
  is_close_button_enabled_ = enabled;
  // Sets the first flag directly, since the call below refreshes both kinds of button.
  SetBackgroundCloseButtonEnabled(enabled);
}

void OverlayUICloseButton::Bind(Button& button) {
  button.clicked.Add([this] { OnCloseButtonPressed(); });
  // Gives a button that is added while closing is switched off the right state from the start.
  Refresh();
}

void OverlayUICloseButton::OnCloseButtonPressed() { overlay_ui_.HideFromCloseButtonPressed(); }

void OverlayUICloseButton::Refresh() {
  for (Button* button : close_buttons_) {
    if (button) button->SetEnabled(is_close_button_enabled_);
  }
  if (background_close_button_) background_close_button_->SetEnabled(is_background_close_button_enabled_);
}

}  // namespace brim
