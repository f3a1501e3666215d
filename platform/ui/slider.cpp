/*
 * Maps the pointer's place along the track to a value, and the value back to the anchors of the
 * fill and the handle. Presses, drags and range changes all go through SetValue, which clamps and
 * notifies.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/hit_test.h"

namespace brim {

Slider::Slider(Node* fill, Node* handle) : fill_(fill), handle_(handle) { PlaceParts(); }

void Slider::SetValue(float value) {
  // The inner max keeps std::clamp's bounds in order if the range is reversed.
  value = std::clamp(value, min_, std::max(min_, max_));
  if (value == value_) return;
  value_ = value;
  PlaceParts();
  value_changed(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
  // An unchanged value can still have a new share: 1 in 0 to 1 is full, in 0 to 10 a tenth.
  PlaceParts();
}

float Slider::NormalizedValue() const { return InverseLerp(min_, max_, value_); }

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanAct()) return;
  const Node* part = handle_ ? handle_ : fill_;
  const Node& track = part ? *part->parent() : node();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, ScreenToNode(track, event.position).x)));
}

void Slider::PlaceParts() {
  if (fill_) fill_->SetAnchors({0, 0}, {NormalizedValue(), 1});
  if (handle_) handle_->SetAnchor({NormalizedValue(), 0.5f});
}

}  // namespace brim
