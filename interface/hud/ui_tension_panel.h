// Pulses the screen's edges while the lanes are almost full.
#pragma once

#include "interface/framework/ui_panel.h"

namespace brim {

class Image;

class UITensionPanel : public UIPanel {
 public:
  // Its node fills the screen.
  UITensionPanel();

  void Init() override;
  // Plays or stops by the number of cells that a throw can still reach.
  void CheckBoard();
  void PlayAnimation();
  void StopAnimation();
  bool IsPlaying() const { return is_playing_; }

 private:
  Image& vignette_image_;
  bool is_playing_ = false;
};

}  // namespace brim
