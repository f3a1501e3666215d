// Shown while the player aims a power-up: everything but the board is dimmed, and closing it cancels the use. Each
// power-up has a class of its own, by which its screen is found.
#pragma once

#include <string_view>

#include "core/player/rewards.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class UIPowerUpUsePanel : public OverlayUIScreenBase {
 public:
  // None for the shuffle, which is not aimed.
  static UIPowerUpUsePanel* Of(EPowerUp type);

  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  void SuspendToBackground(Action on_completed = {}) override;
  void ClearFromQueue() override;

 protected:
  UIPowerUpUsePanel(std::string_view art, std::string_view title, std::string_view instruction);

 private:
  void OnHideCompleted() override;
  void RestoreCameras();

  Subscription state_changes_;
  bool is_highlighting_ = false;
};

class UICannonUsePanel final : public UIPowerUpUsePanel {
 public:
  UICannonUsePanel() : UIPowerUpUsePanel("icons/cannon", "Cannon", "Tap a column to blast it!") {}
};

class UIHammerUsePanel final : public UIPowerUpUsePanel {
 public:
  UIHammerUsePanel() : UIPowerUpUsePanel("icons/hammer", "Hammer", "Tap what you want to smash!") {}
};

class UIMagnetUsePanel final : public UIPowerUpUsePanel {
 public:
  UIMagnetUsePanel() : UIPowerUpUsePanel("icons/magnet", "Magnet", "Tap a row to collect it!") {}
};

}  // namespace brim
