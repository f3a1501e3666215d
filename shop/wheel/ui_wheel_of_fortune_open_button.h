// The home page's way to the wheel, with its progress toward the next free spin. While no level has counted yet, a
// bubble says how many wins the spin takes.
#pragma once

#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/indicators.h"

namespace brim {

class UIWheelOfFortunePanel;
class UIWheelOfFortunePanelIAP;

class UIWheelOfFortuneOpenButton : public Component {
 public:
  UIWheelOfFortuneOpenButton();

  // Once, when the menu is ready.
  void Initialize();
  void Refresh(bool with_speech_bubble);
  void OnClick_OpenWheelOfFortune();

 private:
  void OnPanelClosed() { Refresh(true); }
  void PanelOnSpinning(bool is_spinning);

  kit::SideButton parts_;
  Image& progress_bar_;
  Node& speech_bubble_object_;
  Text& speech_bubble_text_;
  bool spin_enabled_ = true;
  int start_at_level_ = 0;
  UIWheelOfFortunePanel* panel_ = nullptr;
  UIWheelOfFortunePanelIAP* panel_iap_ = nullptr;
  Subscription panel_spinning_;
  Subscription panel_iap_hidden_;
};

}  // namespace brim
