// Builds the keep-playing screen: one frame with three bodies, of which the screen shows one.
#pragma once

#include <string_view>
#include <vector>

#include "interface/framework/kit/buttons.h"

namespace brim {

class OverlayUIScreenBase;
class UICurrencyPanel;

// One thing that a revive brings.
struct UIReviveBonusItem {
  Node& node;
  std::string_view count_prefix;
  Text& count_text;
  Text& title_text;
  Image& icon;

  // The title and the icon are shown only when given.
  void Setup(int count, std::string_view title, const Sprite& sprite) const;
};

// A power-up that comes on top of the moves or the cleared rows, and the plus sign before it.
struct ReviveExtra {
  Node& plus;
  UIReviveBonusItem item;
};

struct KeepPlayingLayout {
  Text& title;

  Node& no_more_moves_contents;
  UIReviveBonusItem moves_item;
  std::vector<ReviveExtra> out_of_moves_extras;
  Text& additional_moves_text;

  Node& not_enough_space_contents;
  std::vector<ReviveExtra> grid_full_extras;
  Text& grid_full_text;

  Node& win_streak_warning;
  kit::PlateButton& keep_playing_button;
  Button& give_up_button;
  // Below the frame, for the shop's offer.
  Node& offer_slot;
  UICurrencyPanel& currency_panel;
};

KeepPlayingLayout BuildKeepPlayingLayout(OverlayUIScreenBase& screen);

}  // namespace brim
