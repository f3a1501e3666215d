/*
 * Turns a tap on a star into a choice, redraws the whole row for it, and sends the rating out
 * through OnRate when the rate button is clicked. ShowStar is the part that variants replace; the
 * choice and the button are handled the same for all.
 */
#include "interface/rating/rating_popup_view.h"

#include "core/sound/feedback.h"
#include "interface/rating/rating_popup_slot.h"
#include "platform/draw/image.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace brim {

RatingPopupView::RatingPopupView(std::vector<RatingStar> stars, Button& rate_button)
    : stars_(std::move(stars)), rate_button_(rate_button) {
  for (int i = 0; i < std::ssize(stars_); ++i) {
    stars_[i].toggle.value_changed.Add([this, i](bool) { OnAnyStarSelected(i); });
  }
  rate_button.SetInteractable(false);
  rate_button.clicked.Add([this] { OnRateButtonClicked(); });
}

void RatingPopupView::OnAnyStarSelected(int index) {
  for (int i = 0; i < std::ssize(stars_); ++i) {
    // Without notification, since a notifying change would call OnAnyStarSelected again from
    // inside this loop.
    stars_[i].toggle.SetOnWithoutNotify(i <= index);
    ShowStar(stars_[i], i, index);
  }
  selected_star_index_ = index;
  rate_button_.SetInteractable(true);
  PlayFeedback("Click");
}

void RatingPopupView::ShowStar(const RatingStar& star, int index, int selected_index) {
  star.image.SetSprite(Sprite(index == selected_index ? "icons/star" : "icons/star_green"));
  star.slot.SetState(index <= selected_index);
}

void RatingPopupView::OnRateButtonClicked() {
  // The store's review takes a while to answer, and must not be asked twice.
  rate_button_.SetInteractable(false);
  // Indices count from 0, so the third star, index 2, is sent as 3.
  OnRate(selected_star_index_ + 1);
}

void RatingPopupViewCoinVariant::ShowStar(const RatingStar& star, int, int selected_index) {
  // Index 0 rolls to 1 - 130 / 912, about 0.86, and index 4 to about 0.29.
  star.slot.Roll(RollPosition(selected_index));
}

}  // namespace brim
