// A bare engine with a canvas, and a finger to try its widgets with. Points are in canvas units.
#pragma once

#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"
#include "platform/input/pointer.h"
#include "platform/ui/hit_test.h"
#include "tests/support/engine_test.h"

namespace brim {

class TouchTest : public EngineTest {
 protected:
  void Press(Vec2 point) { Pointer::Instance().QueuePress(OnScreen(point)), Step(); }
  void Move(Vec2 point) { Pointer::Instance().QueueMove(OnScreen(point)), Step(); }
  void Release() { Pointer::Instance().QueueRelease(Pointer::Instance().position()), Step(); }
  void Tap(Vec2 point) { Press(point), Release(); }
  void Tap(const Node& node) { Tap(Screen::Instance().ScreenToCanvas(NodeToScreen(node, node.LocalRect().center()))); }
  static Vec2 OnScreen(Vec2 point) { return Screen::Instance().CanvasToScreen(point); }

  Node& canvas_ = root().AddChild("Canvas").Add<Canvas>().node();
};

}  // namespace brim
