// The look that both races' home buttons share: a picture over a bar and a pill, a lock, a badge and the gain's show.
#pragma once

#include <string>
#include <string_view>

#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/indicators.h"
#include "races/shared/meta_button_animation.h"

namespace brim {

// What the pill says.
enum class RaceButtonLabel { TimeLeft, Claim, Finished };

struct RaceButtonLayout {
  kit::PlateButton& button;
  Image& icon;
  Node& progress_bar;
  Text& time_left_label;
  Node& claim_label;
  Node& finished_label;
  Node& lock;
  Text& level_lock_label;
  // On the top left corner; hidden until its owner shows it.
  kit::Badge badge;
  MetaButtonAnimation& animator;

  void ShowLabel(RaceButtonLabel label) const;
  // Grey and deaf, with the unlocking level, the countdown and its bar at 0; the badge is hidden.
  void ShowLocked(int level_appearance) const;
  void ShowUnlocked() const;
};

// Fills a slot of the home page's right side. `name` is the one that scripts tap; `point_art` flies in for each point.
RaceButtonLayout BuildRaceButtonLayout(Node& slot, std::string name, std::string_view art, std::string_view point_art);

}  // namespace brim
