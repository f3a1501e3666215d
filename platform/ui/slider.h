// A value shown as a bar that fills from the left. The player can drag it unless it is made not interactable.
#pragma once

#include "platform/ui/selectable.h"

namespace brim {

class Slider : public Selectable, public DragHandler {
 public:
  // `fill` is stretched over, and `handle` anchored at, the value's share of its parent's width. Either may be none.
  explicit Slider(Node* fill, Node* handle = nullptr);

  float value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value);
  float min_value() const { return min_; }
  float max_value() const { return max_; }
  // 0 to 1 until set.
  void SetRange(float min, float max);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Signal<float> value_changed;

 private:
  void PlaceParts();

  Node* fill_;
  Node* handle_;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace brim
