// The look of the rating request.
#pragma once

namespace brim {

class Button;
class OverlayUIScreenBase;
class RatingPopupThanksView;
class RatingPopupView;

struct RatingPopupLayout {
  RatingPopupView& view;
  RatingPopupThanksView& thanks_view;
  Button& later;
  Button& never;
};

RatingPopupLayout BuildRatingPopupLayout(OverlayUIScreenBase& screen);

}  // namespace brim
