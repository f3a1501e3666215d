/*
 * Shows a highlight's description and skip button, and opens a hole over the power-up bar at each
 * showing. The bar is found by its tag and measured at that moment, so the hole does not follow a
 * bar that moves afterwards. The skip button is concealed when hiding completes, and a later
 * showing has it only if it is enabled again.
 */
#include "interface/guidance/ui_simple_highlight_panel.h"

#include "interface/framework/kit/kit.h"
#include "interface/guidance/guidance_places.h"
#include "interface/powerups/power_up_bar_layout.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

// Added to the bar's whole width and height: a bar of 800 by 200 gives 840 by 230.
constexpr Vec2 kBarHolePadding{40, 30};

}  // namespace

UISimpleHighlightPanel::UISimpleHighlightPanel()
    : OverlayUIScreenBase({.dim = 0, .blocks_touches = false}), layout_(BuildSimpleHighlightLayout(*this)) {}

void UISimpleHighlightPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  OpenBarHole();
}

void UISimpleHighlightPanel::SetSkipText(std::string_view text) const { layout_.skip.SetText(text); }

void UISimpleHighlightPanel::SetDescriptionText(std::string_view text) const { layout_.description_text.SetText(text); }

void UISimpleHighlightPanel::EnableSkipButton() { layout_.skip.Reveal(*this); }

void UISimpleHighlightPanel::DisableSkipButton() { layout_.skip.Conceal(*this); }

void UISimpleHighlightPanel::OnHideCompleted() {
  DisableSkipButton();
  OverlayUIScreenBase::OnHideCompleted();
}

void UISimpleHighlightPanel::OnDestroy() {
  tween::Kill(*this);
  OverlayUIScreenBase::OnDestroy();
}

// The bar is the way out of a highlight that cannot be skipped, so it stays in sight.
void UISimpleHighlightPanel::OpenBarHole() const {
  Node& hole = layout_.bar_hole;
  const Node* bar = FindWithTag(kPowerUpBarTag);
  // A missing or inactive bar closes the hole, also one left open by an earlier showing.
  hole.SetActive(bar && bar->active_in_hierarchy());
  if (!bar) return;
  const Rect rect = bar->WorldRect();
  const Vec3 centre = hole.parent()->ToLocal(Vec3(rect.center(), 0));
  hole.Place(anchor::kCenter, Vec2(centre), rect.size() + kBarHolePadding);
}

}  // namespace brim
