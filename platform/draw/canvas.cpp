/*
 * Fits an outermost canvas to the screen when it is built, when it is enabled and when the screen
 * reports a new size. The setters store a value and return the object for chaining.
 */
#include "platform/draw/canvas.h"

#include "platform/draw/screen.h"

namespace brim {

Canvas::Canvas(std::optional<int> order) : Visual(Role::Canvas), order_(order) {
  FitToScreen();
  Keep(Screen::Instance().resized.Subscribe([this] { FitToScreen(); }));
}

Canvas& Canvas::SetOrder(std::optional<int> order) {
  order_ = order;
  return *this;
}

Canvas& Canvas::SetTakesRays(bool takes_rays) {
  takes_rays_ = takes_rays;
  return *this;
}

bool Canvas::IsOutermost() const { return !node().parent() || !node().parent()->GetInParents<Canvas>(); }

void Canvas::FitToScreen() {
  // Asked anew at every fit, so a canvas since moved under another keeps its rectangle.
  if (IsOutermost()) node().SetAnchor(anchor::kCenter).SetSize(Screen::Instance().CanvasSize());
}

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool interactable) {
  interactable_ = interactable;
  return *this;
}

CanvasGroup& CanvasGroup::SetBlocksRays(bool blocks_rays) {
  blocks_rays_ = blocks_rays;
  return *this;
}

}  // namespace brim
