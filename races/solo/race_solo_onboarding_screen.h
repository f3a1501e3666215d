// The solo race's introduction: a panel that says how the race goes, and three pictures that pop in one by one. It
// marks the introduction as seen and, when asked, brings the race screen once it has closed.
#pragma once

#include <vector>

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class UIRaceSoloOnboardingScreen : public OverlayUIScreenBase {
 public:
  static constexpr std::string_view kAnalyticsId = "RaceSolo_Onboarding";

  UIRaceSoloOnboardingScreen();

  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;

  // Queue the race screen at the next hide.
  void Setup(bool open_progression_ui_on_hide) { open_progression_ui_on_hide_ = open_progression_ui_on_hide; }
  bool OpensProgressionOnHide() const { return open_progression_ui_on_hide_; }

 private:
  // Filled while the panel is built, so it comes first.
  std::vector<Node*> onboarding_images_;
  Node& info_screen_;
  bool open_progression_ui_on_hide_ = false;
};

}  // namespace brim
