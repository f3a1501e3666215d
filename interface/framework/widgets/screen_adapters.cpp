/*
 * Fits containers to tall screens: one class moves them down by a padding, the other scales,
 * shifts and resizes a single container from the screen's aspect.
 */
#include "interface/framework/widgets/screen_adapters.h"

#include <algorithm>

#include "platform/draw/screen.h"

namespace brim {

void iOSCameraSafeAreaHelper::OnStart() {
  if (padding_ < 0 || Screen::Instance().aspect() >= UIRatioRescale::kDefaultRatio) return;
  for (Node* container : containers_) {
    if (container) container->SetPosition(container->position() - kUp * padding_);
  }
}

void UIRatioRescale::OnStart() {
  aspect_ = Screen::Instance().aspect();
  Rescale();
}

void UIRatioRescale::OnUpdate() {
  if (is_focus_ && !is_paused_) Rescale();
}

void UIRatioRescale::Rescale() {
  const float ratio = aspect_ / kDefaultRatio;
  if (container_.scale().x == ratio) return;

  const float scale = std::min(ratio, 1.0f);
  Vec2 size = Screen::Instance().CanvasSize();
  // Shrinking about the centre frees this much at both top and bottom: at scale 0.8 and height
  // 2000 it is 200.
  const float slack = (1 - scale) * size.y / 2;
  float y = 0;
  if (vertical_anchor_ == VerticalAnchor::Top) y = slack;
  if (vertical_anchor_ == VerticalAnchor::Bottom) y = -slack;
  // Dividing by the scale cancels the shrinking along that side: 2000 / 0.8 = 2500, which is drawn
  // 2000 high.
  if (vertical_anchor_ == VerticalAnchor::FullHeight) size.y /= scale;
  if (horizontal_anchor_ == HorizontalAnchor::FullWidth) size.x /= scale;

  // The part of the size that is not the container's own is taken off, so that the total comes out
  // at the size wanted.
  const Vec2 stretch = container_.Size() - container_.own_size();
  container_.SetScale(scale).SetPosition(0, y).SetSize(size - stretch);
}

}  // namespace brim
