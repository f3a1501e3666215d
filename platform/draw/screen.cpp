/*
 * Derives the drawn area, its safe part and its canvas scale from the window's size in pixels.
 */
#include "platform/draw/screen.h"

#include <algorithm>

#include "platform/engine.h"

namespace brim {

Screen& Screen::Instance() { return Engine::Global<Screen>(); }

void Screen::SetWindowSize(Vec2Int pixels, Insets unsafe) {
  window_size_ = glm::max(pixels, Vec2Int(1));
  // A 1600x1000 window gets a screen 750 wide; a 540x960 one is filled.
  size_ = {std::min(window_size_.x, CeilToInt(window_size_.y * kWidestAspect)), window_size_.y};
  unsafe_ = unsafe;
  resized();
}

Rect Screen::SafeArea() const { return {{unsafe_.left, unsafe_.bottom}, size() - Vec2(unsafe_.right, unsafe_.top)}; }

float Screen::CanvasScale() const { return std::min(size().x / kReferenceCanvas.x, size().y / kReferenceCanvas.y); }

}  // namespace brim
