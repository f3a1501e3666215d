// Turns the pointer's readings into the calls of pointer_handlers.h.
#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

// The node whose press handlers hear a touch that lands on `hit`, or none.
Node* PressTargetOf(Node* hit);

class PointerRouter {
 public:
  static PointerRouter& Instance();

  // The engine's input phase, after the pointer's own.
  void Route();

 private:
  void Hover(Node* hit);
  void Press(Node* hit);
  void Drag();
  void Release(Node* hit);
  void LetGo();

  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> drag_target_;
  bool dragging_ = false;
  // Innermost first.
  std::vector<Ref<Node>> hovered_;
};

}  // namespace brim
