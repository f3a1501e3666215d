// The part of the window that the game is drawn in. Screen points are pixels from its bottom-left corner, y up; canvas
// points are canvas units from its centre. The 1080x1920 canvas is fitted inside and grows along the longer axis.
#pragma once

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/scene/node.h"

namespace brim {

inline constexpr Vec2 kReferenceCanvas{1080, 1920};

class Screen {
 public:
  // Width over height. A wider window shows plain bars at the sides.
  static constexpr float kWidestAspect = 0.75f;

  static Screen& Instance();

  // `unsafe` is what notches and system bars cover, in pixels.
  void SetWindowSize(Vec2Int pixels, Insets unsafe = {});
  Vec2Int window_size() const { return window_size_; }
  // Where the screen's bottom-left corner lies in the window.
  Vec2Int origin() const { return {(window_size_.x - size_.x) / 2, 0}; }

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  Vec2 size() const { return size_; }
  float aspect() const { return size().x / size().y; }
  Rect SafeArea() const;

  // Pixels per canvas unit.
  float CanvasScale() const;
  Vec2 CanvasSize() const { return size() / CanvasScale(); }
  Vec2 ScreenToCanvas(Vec2 point) const { return (point - size() * 0.5f) / CanvasScale(); }
  Vec2 CanvasToScreen(Vec2 point) const { return point * CanvasScale() + size() * 0.5f; }

  // The most frames a second that the window's loop runs.
  int frame_rate() const { return frame_rate_; }
  void SetFrameRate(int frames_per_second) { frame_rate_ = frames_per_second; }

  Signal<> resized;

 private:
  Vec2Int window_size_{540, 960};
  Vec2Int size_ = window_size_;
  Insets unsafe_;
  int frame_rate_ = 60;
};

}  // namespace brim
