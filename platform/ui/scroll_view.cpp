/*
 * Moves the content by one number, its offset from the start, which drags, wheel notches and a
 * step per frame all change. During a drag the late update tracks the content's speed; once the
 * drag ends, that speed carries on as a fling, and a spring pulls back whatever lies past an end.
 * The late update also compares the offset with the last one it saw, so `scrolled` fires at most
 * once a frame, whichever path moved the content.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/canvas.h"
#include "platform/time/clock.h"
#include "platform/ui/hit_test.h"

namespace brim {
namespace {

// Lengths are in the viewport's units, rates per second of real time.
constexpr float kWheelStep = 140;
constexpr float kFriction = 2.5f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kSpringRate = 14;
// How quickly the speed of a fling forgets the earlier part of the drag.
constexpr float kSpeedTrackingRate = 25;
// The share of a pull past the end that the content follows at first.
constexpr float kRubberGive = 0.55f;

// A pull of 100 in a view 550 long is a stretch of 55 and moves the content 50. However long the
// pull, the result stays within the view's length, and it keeps the pull's sign.
float Rubber(float pull, float view_length) {
  const float stretch = pull * kRubberGive;
  return view_length > 0 ? stretch / (1 + std::abs(stretch) / view_length) : 0;
}

}  // namespace

ScrollView::ScrollView(Axis axis)
    : axis_(axis), viewport_(node().AddChild("Viewport").Stretch()), content_(viewport_.AddChild("Content")) {
  viewport_.Add<HitArea>();
  viewport_.Add<Mask>();
  if (axis == Axis::Vertical) {
    content_.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  } else {
    content_.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
  }
}

float ScrollView::ScrollRange() const { return std::max(0.0f, (content_.Size() - viewport_.Size())[Index(axis_)]); }

float ScrollView::NormalizedPosition() const {
  const float range = ScrollRange();
  const float travelled = range > 0 ? Offset() / range : 0;
  return axis_ == Axis::Vertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  // The range depends on the content's size, so the layout must be current before the position is
  // turned into an offset.
  RebuildLayout(content_);
  SetOffset((axis_ == Axis::Vertical ? 1 - position : position) * ScrollRange());
  velocity_ = 0;
}

// Grows towards the content's far end on both axes: vertical content moves up, horizontal content
// moves left, hence the sign.
float ScrollView::Offset() const { return axis_ == Axis::Vertical ? content_.position().y : -content_.position().x; }

void ScrollView::SetOffset(float offset) {
  Vec3 position = content_.position();
  position[Index(axis_)] = axis_ == Axis::Vertical ? offset : -offset;
  content_.SetPosition(position);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  const Vec2 point = ScreenToNode(viewport_, event.position);
  return axis_ == Axis::Vertical ? point.y : -point.x;
}

void ScrollView::OnMayDrag(const PointerEvent&) { velocity_ = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Keeps the held point of the content under the pointer instead of jumping to it.
  grab_ = PointerOffset(event) - Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Disabling the view ends its drag, so later moves of the same touch do nothing.
  if (!dragging_) return;
  const float wanted = PointerOffset(event) - grab_;
  const float allowed = std::clamp(wanted, 0.0f, ScrollRange());
  SetOffset(allowed + Rubber(wanted - allowed, viewport_.Size()[Index(axis_)]));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(float notches) {
  velocity_ = 0;
  SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, ScrollRange()));
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(Clock::Instance().delta(TimeBase::Real), Clock::kMaxGameStep);
  if (seconds <= 0) return;
  if (dragging_) {
    // Divides by the step, which the return above keeps positive. A step of 0.02 s blends in half
    // of the newest speed.
    velocity_ = Lerp(velocity_, (Offset() - last_offset_) / seconds, Clamp01(seconds * kSpeedTrackingRate));
  } else {
    Coast(seconds);
  }
  if (std::exchange(last_offset_, Offset()) != Offset()) scrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  // Content that is being refilled must not be taken for short and pulled back.
  if (auto* layout = content_.Get<Layout>(); layout && layout->enabled()) layout->Rebuild();
  const float end = std::clamp(Offset(), 0.0f, ScrollRange());
  const float overshoot = Offset() - end;
  if (overshoot == 0 && velocity_ == 0) return;

  if (overshoot == 0) {
    velocity_ *= std::exp(-kFriction * seconds);
    SetOffset(Offset() + velocity_ * seconds);
  } else {
    // One exact step of a critically damped spring.
    const float decay = std::exp(-kSpringRate * seconds);
    // From rest, 100 past the end, a step of 0.05 s gives a push of 70 and a decay of about 0.497,
    // leaving about 84.
    const float push = (velocity_ + kSpringRate * overshoot) * seconds;
    velocity_ = (velocity_ - kSpringRate * push) * decay;
    const float left = (overshoot + push) * decay;
    // Zero speed also tells the next line to land exactly on the end.
    if (std::abs(left) < kRestDistance) velocity_ = 0;
    SetOffset(velocity_ == 0 ? end : end + left);
  }
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
}

}  // namespace brim
