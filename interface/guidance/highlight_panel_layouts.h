// Builds the guidance screens from the kit: a dimmed sheet with holes, a description and a skip button that fades in.
#pragma once

#include <string_view>

namespace brim {

class CutOut;
class Node;
class OverlayUIScreenBase;
class Text;
class CanvasGroup;
class Tracked;
namespace kit {
class PlateButton;
}

// The words that a highlight leaves out.
inline constexpr std::string_view kDefaultSkipText = "Got it!";

// A skip button, hidden until its screen allows it; then it fades in under the screen's own tween id.
struct SkipButton {
  kit::PlateButton& button;
  CanvasGroup& group;

  void Reveal(const Tracked& screen, float delay = 0) const;
  void Conceal(const Tracked& screen) const;
  void SetText(std::string_view text) const;
};

struct SimpleHighlightLayout {
  // The place over the power-up bar that stays lit.
  Node& bar_hole;
  Text& description_text;
  SkipButton skip;
};
SimpleHighlightLayout BuildSimpleHighlightLayout(OverlayUIScreenBase& screen);

struct AdvanceHighlightLayout {
  // Masks are placed in its space, which fills the screen.
  Node& root_parent;
  Node& masks_parent;
  Node& text_bubble_parent;
  Node& text_bubble_container_parent;
  Text& description_text;
  SkipButton skip;
};
AdvanceHighlightLayout BuildAdvanceHighlightLayout(OverlayUIScreenBase& screen);

struct TutorialRVLayout {
  Text& description_text;
  SkipButton skip;
};
TutorialRVLayout BuildTutorialRVLayout(OverlayUIScreenBase& screen);

// A hole of the advanced highlight, fading in, that its panel places and sizes.
Node& AddAdvanceHighlightMask(Node& masks_parent);

}  // namespace brim
