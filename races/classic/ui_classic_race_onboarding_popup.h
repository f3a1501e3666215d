// The classic race's invitation: how many levels to beat, the time left in the window, and a button to join, after
// which the progression screen opens. It does not come up over a race that is still running.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/time/date_time.h"

namespace brim {

class Text;
namespace kit {
class PlateButton;
}

class UIClassicRaceOnboardingPopup : public OverlayUIScreenBase {
 public:
  static constexpr std::string_view kDescriptionText = "Beat <b>{0} levels</b> before others to win amazing rewards!";

  UIClassicRaceOnboardingPopup();

  void Show(Action on_completed = {}) override;

  const Text& time_label() const { return time_label_; }
  const Text& description_label() const { return description_label_; }

 private:
  struct Parts {
    Text& time;
    Text& description;
    kit::PlateButton& join;
  };
  static Parts Build(OverlayUIScreenBase& screen);

  void OnShowCompleted() override;
  void OnHideCompleted() override;
  void UpdateTimerLabel(DateTime now);
  void OnJoinButtonClicked();
  void OnJoinButtonHideCompleted();

  Parts parts_;
  Text& time_label_ = parts_.time;
  Text& description_label_ = parts_.description;
  Subscription timer_;
};

}  // namespace brim
