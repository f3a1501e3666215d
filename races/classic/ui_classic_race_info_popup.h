// How the classic race goes, in five pictures that pop in one after another: a panel over the progression screen,
// opened from its info button.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "interface/framework/ui_panel.h"

namespace brim {

class UIClassicRaceInfoPopup : public UIPanel {
 public:
  static constexpr float kImageStagger = 0.7f;
  static constexpr float kImagePopSeconds = 0.5f;

  explicit UIClassicRaceInfoPopup(std::vector<Node*> onboarding_images)
      : UIPanel(false), onboarding_images_(std::move(onboarding_images)) {}

  std::span<Node* const> onboarding_images() const { return onboarding_images_; }

 private:
  void OnOpening() override;
  void OnVisualStateUpdatedCompleted(bool state) override;

  std::vector<Node*> onboarding_images_;
};

// Over the whole of `parent`, closed.
UIClassicRaceInfoPopup& AddClassicRaceInfoPopup(Node& parent);

}  // namespace brim
