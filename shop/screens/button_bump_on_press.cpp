/*
 * Scales the graphic down on a press and back to its resting size on release, both in real time.
 */
#include "shop/screens/button_bump_on_press.h"

#include "platform/ui/button.h"

namespace brim {

void ButtonBumpOnPress::OnPointerDown(const PointerEvent&) {
  Node* transform = animated_transform_.get();
  if (!transform) return;
  // The resting scale is read once, on the first press; read again during a spring-back, it would
  // settle on a half-grown size.
  if (!std::exchange(is_initialized_, true)) initial_size_ = transform->scale();
  if (!button_.IsInteractable()) return;
  bump_animation_.Kill();
  is_shrunk_ = true;
  bump_animation_ =
      tween::Scale(*transform, initial_size_ * bump_percentage_, kPressSeconds).SetEase(Ease::OutBack).SetRealTime();
}

void ButtonBumpOnPress::Release() {
  Node* transform = animated_transform_.get();
  // A button that lost its interactivity while held would otherwise stay small.
  if (!transform || !is_initialized_ || !(button_.IsInteractable() || is_shrunk_)) return;
  is_shrunk_ = false;
  const Ref<Node> target = *transform;
  const Vec3 initial_size = initial_size_;
  bump_animation_ = tween::Scale(*transform, initial_size, bump_duration_)
                        .SetEase(Ease::OutBack)
                        .SetRealTime()
                        .OnKill([target, initial_size] {
                          // The closure holds its own copies and not the component. When the next
                          // press kills it, it puts the full size back before the new shrink
                          // begins.
                          if (Node* node = target.get()) node->SetScale(initial_size);
                        });
}

}  // namespace brim
