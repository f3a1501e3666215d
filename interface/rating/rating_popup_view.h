// The two faces of the rating request: the stars to choose from, and the thanks.
#pragma once

#include <vector>

#include "interface/framework/ui_panel.h"

namespace brim {

class Button;
class Image;
class RatingPopupSlot;
class Toggle;

struct RatingStar {
  Toggle& toggle;
  Image& image;
  RatingPopupSlot& slot;
};

class RatingPopupView : public UIPanel {
 public:
  // The button waits for a star to be chosen.
  RatingPopupView(std::vector<RatingStar> stars, Button& rate_button);

  // From 1.
  Signal<int> OnRate;

 protected:
  // Shows how star `index` looks while star `selected_index` is the choice.
  virtual void ShowStar(const RatingStar& star, int index, int selected_index);

 private:
  void OnAnyStarSelected(int index);
  void OnRateButtonClicked();

  std::vector<RatingStar> stars_;
  Button& rate_button_;
  int selected_star_index_ = 0;
};

// For reels with one picture to each rating: all of them roll to the chosen one.
class RatingPopupViewCoinVariant final : public RatingPopupView {
 public:
  static constexpr float TOP_PADDING = 15;
  static constexpr float SPACING_PADDING = 30;
  static constexpr float ELEMENT_HEIGHT = 100;
  static constexpr float CONTENT_HEIGHT = 912;

  using RatingPopupView::RatingPopupView;

  static constexpr float RollPosition(int index) {
    return 1 - (ELEMENT_HEIGHT + SPACING_PADDING) * (index + 1) / CONTENT_HEIGHT;
  }

 private:
  void ShowStar(const RatingStar& star, int index, int selected_index) override;
};

class RatingPopupThanksView final : public UIPanel {
 public:
  RatingPopupThanksView() : UIPanel(false) {}
};

}  // namespace brim
