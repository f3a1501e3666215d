// The player's switches, the game's links and, in a level, the way back to the menu. The switches live in the player's
// record; the screen keeps nothing.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/settings/settings_panel_layout.h"

namespace brim {

class UISettingsPanel : public OverlayUIScreenBase {
 public:
  UISettingsPanel();

  void Init() override;
  void Show(Action on_completed = {}) override;

 private:
  void UpdateContent() const;
  void OpenMenu();

  SettingsLayout layout_;
};

// Makes a button open the settings: button.node().Add<UIOpenSettingsButton>(button).
class UIOpenSettingsButton : public Component {
 public:
  explicit UIOpenSettingsButton(Button& button);
};

}  // namespace brim
