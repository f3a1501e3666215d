// The daily rewards' looks: a ladder of five cards, the free one on top, each with its reward and the one control that
// its state shows, and the streak marks that join the advert slots.
#pragma once

#include <optional>
#include <vector>

#include "interface/framework/kit/buttons.h"
#include "shop/daily/daily_rewards_days.h"

namespace brim {

class OverlayUIScreenBase;

// The mark beside an advert slot: a circle, the line down to the next one and the icon in the circle.
struct DailyRewardsStreakParts {
  Image& circle;
  Image& line;
  Image& icon_in_circle;
};

struct DailyRewardsSlotParts {
  Node& node;
  Image& reward_icon;
  Text& reward_amount;
  kit::PlateButton& claim_button;
  kit::AdvertButton watch_ad_button;
  Node& locked_button;
  Node& timer_button;
  Node& claimed_text;
  Text& timer_text;
  // None for the free slot.
  std::optional<DailyRewardsStreakParts> streak_progress;
};

struct DailyRewardsLayout {
  // Slot 0 first.
  std::vector<DailyRewardsSlotParts> slots;
};

DailyRewardsLayout BuildDailyRewardsLayout(OverlayUIScreenBase& screen);

}  // namespace brim
