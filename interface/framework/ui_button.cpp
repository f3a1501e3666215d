#include "interface/framework/ui_button.h"

#include "core/sound/feedback.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr float kScaleSeconds = 0.125f;

}  // namespace

UIButton::UIButton(UIButtonOptions options) : options_(std::move(options)) {
  clicked.Add([this] { PlayFeedback(options_.click_sound_key, options_.click_haptic_preset); });
}

// Driven by the selection state, so a button that cannot act stays still and one hidden while pressed springs back.
void UIButton::Redraw(SelectionState state, bool instant) {
  Button::Redraw(state, instant);
  const bool pressed = state == SelectionState::Pressed;
  if (!options_.scale_animation || std::exchange(scaled_, pressed) == pressed) return;
  tween::Kill(*this, true);
  tween::Scale(node(), pressed ? options_.scale_animation_power : 1, kScaleSeconds).SetId(*this);
}

}  // namespace brim
