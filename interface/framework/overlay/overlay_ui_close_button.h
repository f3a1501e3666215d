// The controls that close an overlay screen. One that is switched off stays visible and stops reacting.
#pragma once

#include <vector>

#include "platform/base/ref.h"

namespace brim {

class Button;
class OverlayUIScreenBase;

class OverlayUICloseButton {
 public:
  explicit OverlayUICloseButton(OverlayUIScreenBase& overlay_ui) : overlay_ui_(overlay_ui) {}

  // `button` is one of the screen's own parts.
  void Add(Button& button);
  void SetBackgroundButton(Button& button);

  bool IsCloseButtonEnabled() const { return is_close_button_enabled_; }
  void SetCloseButtonEnabled(bool enabled);
  bool IsBackgroundCloseButtonEnabled() const { return is_background_close_button_enabled_; }
  // Does nothing for a screen whose options do not let the backdrop close it.
  void SetBackgroundCloseButtonEnabled(bool enabled);
  // Every way out at once, as while a screen plays something that must not be cut short.
  void SetAllEnabled(bool enabled);

 private:
  void Bind(Button& button);
  void OnCloseButtonPressed();
  void Refresh();

  OverlayUIScreenBase& overlay_ui_;
  std::vector<Ref<Button>> close_buttons_;
  Ref<Button> background_close_button_;
  bool is_close_button_enabled_ = true;
  bool is_background_close_button_enabled_ = true;
};

}  // namespace brim
