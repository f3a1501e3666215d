#include "interface/guidance/highlight_panel_layouts.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/guidance/ui_advance_highlight_panel.h"
#include "platform/draw/canvas.h"
#include "platform/draw/cut_out.h"

namespace brim {
namespace {

// Over the layers that the highlight camera draws above the pop-ups.
constexpr int kOverHighlightOrder = theme::kAbovePopupsOrder - 1500;
constexpr Color kDim = theme::kInk.WithAlpha(0.78f);
constexpr float kHoleRadius = 40;
constexpr float kHoleSoftness = 18;
constexpr Vec2 kSkipSize{380, 136};
constexpr float kBubbleWidth = 820;
// From the middle of the safe area.
constexpr float kSimpleTopY = 180;
constexpr float kSimpleSpacing = 28;
constexpr float kSkipFadeSeconds = 0.5f;
// Under the top of the safe area, clear of the screen's edge on every shape of screen.
constexpr float kRVCardTopGap = 40;

// Dims everything but its holes, and lets every touch through: each screen decides what it blocks.
CutOut& AddDimSheet(OverlayUIScreenBase& screen) {
  screen.backdrop().Get<Image>()->SetRaycastTarget(false);
  Node& sheet = kit::AddLayer(screen.root(), "Dim");
  sheet.SetSiblingIndex(screen.backdrop().SiblingIndex() + 1);
  return sheet.Add<CutOut>(kDim);
}

Node& AddOverHighlight(OverlayUIScreenBase& screen) {
  Node& layer = kit::AddLayer(screen.contents(), "OverHighlight");
  layer.Add<Canvas>(kOverHighlightOrder);
  return kit::AddSafeArea(layer);
}

Node& AddDescriptionCard(Node& parent, kit::Spot spot) {
  Node& card = kit::AddNode(parent, "Description", {}, spot);
  card.Add<Image>(theme::kCream)
      .SetRadius(44)
      .SetOutline(theme::kInk, 6)
      .SetShadow(theme::kInk.WithAlpha(0.4f), {0, -12});
  card.Add<Column>(LineOptions{.spacing = 10, .padding = {40, 30, 40, 34}, .fit = true, .fit_across = true});
  return card;
}

SkipButton AddSkip(Node& parent, kit::Spot spot) {
  kit::PlateButton& button = kit::AddButton(parent, "Skip", kDefaultSkipText, Tone::Neutral, kSkipSize, spot);
  CanvasGroup& group = button.node().Add<CanvasGroup>(0);
  button.node().SetActive(false);
  return {button, group};
}

}  // namespace

void SkipButton::Reveal(const Tracked& screen, float delay) const {
  tween::Sequence(screen)
      .AppendInterval(delay)
      .AppendCallback([this_button = &button, this_group = &group] {
        this_button->node().SetActive(true);
        this_group->SetAlpha(0);
      })
      .Append(tween::Fade(group, 1, kSkipFadeSeconds))
      .SetId(screen);
}

void SkipButton::Conceal(const Tracked& screen) const {
  tween::Kill(screen);
  button.node().SetActive(false);
  group.SetAlpha(0);
}

void SkipButton::SetText(std::string_view text) const { button.SetText(text.empty() ? kDefaultSkipText : text); }

SimpleHighlightLayout BuildSimpleHighlightLayout(OverlayUIScreenBase& screen) {
  CutOut& sheet = AddDimSheet(screen);
  Node& hole = sheet.node().AddChild("BarHole").SetActive(false);
  hole.Add<Hole>(kHoleRadius, kHoleSoftness);
  Node& safe_area = AddOverHighlight(screen);
  // Over the dimmed board, with the skip button under the words that it closes, and both above the stacks in the
  // holder and the lit power-up bar that they speak of. Pinned by its top, the column grows downward as the button
  // comes in.
  Node& column = kit::AddColumn(safe_area, kSimpleSpacing, {0, kSimpleTopY}).SetPivot(anchor::kTop);
  Node& card = AddDescriptionCard(column, {});
  Text& description = kit::AddParagraph(card, "", theme::kBody, kBubbleWidth);
  const SkipButton skip = AddSkip(column, {});
  screen.OptionalCloseUI().Add(skip.button);
  return {hole, description, skip};
}

AdvanceHighlightLayout BuildAdvanceHighlightLayout(OverlayUIScreenBase& screen) {
  CutOut& sheet = AddDimSheet(screen);
  Node& root_parent = sheet.node();
  Node& masks = kit::AddLayer(root_parent, "Masks");
  // Placed from the safe area's edges, so that a bubble near the bottom stays clear of a phone's home bar. It takes
  // its card's size, so that its pivot is a point of the card: a bubble pinned by its bottom grows upward.
  Node& bubble = kit::AddNode(kit::AddSafeArea(screen.contents()), "TextBubble", {});
  bubble.Add<Column>(LineOptions{.fit = true, .fit_across = true});
  Node& container = AddDescriptionCard(bubble, {});
  Text& description = kit::AddParagraph(container, "", theme::kBody, kBubbleWidth);
  const SkipButton skip = AddSkip(kit::AddSafeArea(screen.contents()), {0, 110, anchor::kBottom});
  screen.OptionalCloseUI().Add(skip.button);
  return {root_parent, masks, bubble, container, description, skip};
}

TutorialRVLayout BuildTutorialRVLayout(OverlayUIScreenBase& screen) {
  Node& safe_area = AddOverHighlight(screen);
  // Over the dimmed level display, so that the board's far rows, where the neighbours it speaks of stand, stay in
  // view on every screen; the skip button waits over the dimmed power-up bar, clear of the slot that it introduces.
  Node& card = AddDescriptionCard(safe_area, {0, -kRVCardTopGap, anchor::kTop}).SetPivot(anchor::kTop);
  kit::AddFittedLabel(card, "Third stack", theme::kHeading.Colored(theme::kGold), kBubbleWidth);
  Text& description = kit::AddParagraph(card, "", theme::kBody, kBubbleWidth);
  const SkipButton skip = AddSkip(safe_area, {0, 110, anchor::kBottom});
  return {description, skip};
}

Node& AddAdvanceHighlightMask(Node& masks_parent) {
  Node& mask = kit::AddNode(masks_parent, "Mask", {});
  mask.Add<Hole>(kHoleRadius, kHoleSoftness);
  mask.Add<CanvasGroup>(1);
  return mask;
}

}  // namespace brim
