/*
 * Sets a node's height from the strip outside the safe area, each time it is enabled and each time
 * the screen is resized.
 */
#include "interface/menu/navigation/height_dependent_on_safe_area.h"

#include <algorithm>

#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"

namespace brim {

HeightDependentOnSafeArea::HeightDependentOnSafeArea(float height, Side side, float max_unsafe_size_normalized)
    : height_(height), side_(side), max_unsafe_size_normalized_(max_unsafe_size_normalized) {
  Keep(Screen::Instance().resized.Subscribe([this] { Refresh(); }));
}

void HeightDependentOnSafeArea::Refresh() {
  if (!node().GetInParents<Canvas>()) return;
  const Screen& screen = Screen::Instance();
  const Rect safe = screen.SafeArea();
  float share = 0;
  if (side_ == Side::Top) share = 1 - safe.max.y / screen.size().y;
  if (side_ == Side::Bottom) share = safe.min.y / screen.size().y;
  // With 96 of 2400 pixels covered the share is 0.04, which a cap of 0.0125 cuts down; a negative
  // cap leaves it whole. Left and Right keep a share of 0.
  if (max_unsafe_size_normalized_ >= 0) share = std::min(share, max_unsafe_size_normalized_);
  node().SetSize(node().own_size().x, share * kReferenceCanvas.y + height_);
}

}  // namespace brim
