/*
 * Turns the pointer's state in a frame into handler calls. Route hit-tests once, then deals with
 * the wheel, hovering, a press or a drag, and a lift, in that order. Between frames it remembers
 * the hovered chain, the pressed node and the drag target. The last two are found separately, so a
 * touch can press one node and drag an ancestor; once the drag begins, the pressed node is let go
 * and gets no click.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"
#include "platform/input/pointer.h"
#include "platform/ui/hit_test.h"

namespace brim {
namespace {

// In canvas units: more than a finger rolls during a tap.
constexpr float kDragThreshold = 24;

template <class Handler>
Handler* AsLiveHandler(Component& component) {
  // Tested again for each component at each send, since an earlier handler may have disabled a
  // later one.
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (AsLiveHandler<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*hear)(Parameter), const Argument& argument) {
  // By index, because a handler may add components.
  for (std::size_t i = 0; node && i < node->components().size(); ++i) {
    if (Handler* handler = AsLiveHandler<Handler>(*node->components()[i])) {
      LogFailures(node->name(), [&] { (handler->*hear)(argument); });
    }
  }
}

}  // namespace

Node* PressTargetOf(Node* hit) { return NearestWith<PressHandler>(hit); }

PointerRouter& PointerRouter::Instance() { return Engine::Global<PointerRouter>(); }

void PointerRouter::Route() {
  const Pointer& pointer = Pointer::Instance();
  // A lift must pass too: `held` may be false by then, but Release still has to run.
  if (!pointer.held() && !pointer.went_up() && pointer.wheel() == 0) return;

  event_.position = pointer.position();
  event_.delta = pointer.delta();
  const Ref<Node> hit = HitTest(event_.position);

  if (pointer.wheel() != 0) Send(NearestWith<ScrollHandler>(hit), &ScrollHandler::OnScroll, pointer.wheel());
  if (pointer.held()) Hover(hit);
  if (pointer.went_down()) {
    Press(hit);
  } else if (event_.delta != Vec2(0)) {
    Drag();
  }
  if (pointer.went_up()) {
    Release(hit);
    Hover(nullptr);
  }
}

void PointerRouter::Hover(Node* hit) {
  // The list starts at the hit node itself, so the same front is taken as the same chain.
  if (hit && !hovered_.empty() && hovered_.front() == hit) return;

  std::vector<Ref<Node>> before;
  before.swap(hovered_);
  for (Node* node = hit; node; node = node->parent()) hovered_.push_back(node);
  const auto lacks = [](const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::get) == nodes.end();
  };
  // Only the difference is told: going from one button to another in the same panel, the first
  // hears an exit, the second an enter, and the panel nothing. Exits come first.
  for (Node* node : before) {
    if (lacks(hovered_, node)) Send(node, &HoverHandler::OnPointerExit, event_);
  }
  for (Node* node : hovered_) {
    if (lacks(before, node)) Send(node, &HoverHandler::OnPointerEnter, event_);
  }
}

void PointerRouter::Press(Node* hit) {
  event_.press_position = event_.position;
  pressed_ = PressTargetOf(hit);
  drag_target_ = NearestWith<DragHandler>(hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
  Send(drag_target_, &DragHandler::OnMayDrag, event_);
}

void PointerRouter::Drag() {
  if (!drag_target_) return;
  if (!dragging_) {
    // Measured from the press, not the last frame, so slow moves add up. At a canvas scale of 2
    // the threshold is 48 pixels.
    const float travelled = glm::distance(event_.position, event_.press_position);
    if (travelled < kDragThreshold * Screen::Instance().CanvasScale()) return;
    dragging_ = true;
    // A node that is both pressed and dragged stays pressed, and hears OnPointerUp at the lift.
    if (pressed_.get() != drag_target_.get()) LetGo();
    Send(drag_target_, &DragHandler::OnBeginDrag, event_);
  }
  Send(drag_target_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Release(Node* hit) {
  // Decided before LetGo clears `pressed_`. A lift over a child of the pressed node still counts,
  // if the child has no press handler of its own.
  const Ref<Node> clicked = !dragging_ && PressTargetOf(hit) == pressed_.get() ? pressed_.get() : nullptr;
  LetGo();
  Send(clicked, &PressHandler::OnPointerClick, event_);
  // The flag is cleared before the handler runs; the target is still needed for this last call.
  if (std::exchange(dragging_, false)) Send(drag_target_, &DragHandler::OnEndDrag, event_);
  drag_target_ = nullptr;
}

// Emptied before sending, so a press is let go once: after a drag took over, the call from Release
// finds no node and sends nothing.
void PointerRouter::LetGo() { Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_); }

}  // namespace brim
