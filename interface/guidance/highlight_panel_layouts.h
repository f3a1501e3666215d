// Builds the guidance screens from the kit: a dimmed sheet with holes, a description and a skip button that fades in.
#pragma once

#include <string_view>

namespace brim {

class CutOut;
class Node;
class OverlayUIScreenBase;
class Text;
class CanvasGroup;
namespace kit {
class PlateButton;
}

// The words that a highlight leaves out.
inline constexpr std::string_view kDefaultSkipText = "Got it";

struct SimpleHighlightLayout {
  // The place over the power-up bar that stays lit.
  Node& bar_hole;
  Text& description_text;
  kit::PlateButton& skip_button;
  CanvasGroup& skip_group;
};
SimpleHighlightLayout BuildSimpleHighlightLayout(OverlayUIScreenBase& screen);

struct AdvanceHighlightLayout {
  // Masks are placed in its space, which fills the screen.
  Node& root_parent;
  Node& masks_parent;
  Node& text_bubble_parent;
  Node& text_bubble_container_parent;
  Text& description_text;
  kit::PlateButton& skip_button;
  CanvasGroup& skip_group;
};
AdvanceHighlightLayout BuildAdvanceHighlightLayout(OverlayUIScreenBase& screen);

struct TutorialRVLayout {
  Text& description_text;
  kit::PlateButton& skip_button;
  CanvasGroup& skip_group;
};
TutorialRVLayout BuildTutorialRVLayout(OverlayUIScreenBase& screen);

// A hole of the advanced highlight, fading in, that its panel places and sizes.
Node& AddAdvanceHighlightMask(Node& masks_parent);

}  // namespace brim
