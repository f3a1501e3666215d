/*
 * Keeps a list of masks that the caller adds and clears, beside a text bubble and a skip button
 * that are set separately. Clearing empties the list at once while each mask fades and destroys
 * its own node, so new masks can be added during the fade and count from index 0 again. Hiding
 * clears the masks and conceals the button before the base screen starts to close.
 */
#include "interface/guidance/ui_advance_highlight_panel.h"

#include "interface/framework/kit/kit.h"
#include "platform/draw/canvas.h"

namespace brim {
void UIAdvanceHighlightMask::Kill() {
  // A second call restarts the fade instead of leaving two sequences that would both destroy the
  // node.
  tween::Kill(*this);
  CanvasGroup& group = *node().Get<CanvasGroup>();
  tween::Sequence(*this)
      .Append(tween::Fade(group, 0, kFadeSeconds))
      .OnComplete([this] { node().Destroy(); })
      .SetId(*this);
}

// The fade's completion callback captures this, so it must not outlive the mask.
void UIAdvanceHighlightMask::OnDestroy() { tween::Kill(*this); }

UIAdvanceHighlightPanel::UIAdvanceHighlightPanel()
    : OverlayUIScreenBase({.dim = 0, .blocks_touches = false}), layout_(BuildAdvanceHighlightLayout(*this)) {}

void UIAdvanceHighlightPanel::Hide(Action on_completed, bool immediately) {
  ClearMasks();
  DisableSkipButton();
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
}

void UIAdvanceHighlightPanel::SetSkipText(std::string_view text) const { layout_.skip.SetText(text); }

void UIAdvanceHighlightPanel::SetDescriptionText(std::string_view text) const {
  layout_.description_text.SetText(text);
  // An empty text hides the whole card, not just its words.
  layout_.text_bubble_container_parent.SetActive(!text.empty());
}

void UIAdvanceHighlightPanel::SetIgnoreRaycast(bool state) const { backdrop().Get<Image>()->SetRaycastTarget(state); }

void UIAdvanceHighlightPanel::AddMask(Vec2 position, Vec2 size) {
  auto& mask = AddAdvanceHighlightMask(layout_.masks_parent).Add<UIAdvanceHighlightMask>();
  mask.SetSize(size);
  mask.SetPosition(position);
  advance_highlight_masks_.emplace_back(mask);
}

const Node* UIAdvanceHighlightPanel::GetAdvanceHighlightMask(int index) const {
  if (index < 0 || index >= std::ssize(advance_highlight_masks_)) return nullptr;
  // A listed mask may already have gone with its node, so an index in range can still give null.
  const UIAdvanceHighlightMask* mask = advance_highlight_masks_[index];
  return mask ? &mask->node() : nullptr;
}

void UIAdvanceHighlightPanel::ClearMasks() {
  for (const Ref<UIAdvanceHighlightMask>& mask : advance_highlight_masks_) {
    if (mask) mask->Kill();
  }
  advance_highlight_masks_.clear();
}

void UIAdvanceHighlightPanel::SetTextBubbleTransform(Vec2 position, Vec2 pivot, Vec2 anchor_min, Vec2 anchor_max,
                                                     Vec3 scale, float width) const {
  layout_.text_bubble_parent.SetPivot(pivot).SetScale(scale).SetAnchors(anchor_min, anchor_max);
  layout_.text_bubble_parent.SetPosition(position.x, position.y);
  // The width is the card's; its words take what the card's padding leaves.
  const Insets padding = layout_.text_bubble_container_parent.Get<Column>()->options().padding;
  Node& words = layout_.description_text.node();
  // With a width of 600 and a padding of 40 on each side the words get 520; their height is kept.
  words.SetSize(width - padding.left - padding.right, words.own_size().y);
}

void UIAdvanceHighlightPanel::EnableSkipButton() { layout_.skip.Reveal(*this); }

void UIAdvanceHighlightPanel::DisableSkipButton() { layout_.skip.Conceal(*this); }

void UIAdvanceHighlightPanel::OnHideCompleted() {
  DisableSkipButton();
  OverlayUIScreenBase::OnHideCompleted();
}

void UIAdvanceHighlightPanel::OnDestroy() { tween::Kill(*this); }

}  // namespace brim
