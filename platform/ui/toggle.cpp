/*
 * Passes clicks, Submit and both setters through Set, which applies the group's rule and notifies.
 */
#include "platform/ui/toggle.h"

namespace brim {

void Toggle::SetOn(bool is_on) { Set(is_on, true); }

void Toggle::SetOnWithoutNotify(bool is_on) { Set(is_on, false); }

void Toggle::SetGroup(ToggleGroup& group) {
  if (group_) std::erase_if(group_->toggles_, [this](const Toggle* toggle) { return toggle == this; });
  group_ = group;
  group.toggles_.push_back(this);
}

void Toggle::Submit() { Flip(); }

void Toggle::OnPointerClick(const PointerEvent&) { Flip(); }

void Toggle::Flip() {
  if (CanAct()) SetOn(!is_on_);
}

void Toggle::Set(bool is_on, bool notify) {
  if (is_on == is_on_ || (group_ && !is_on)) return;
  is_on_ = is_on;
  if (group_) {
    // Runs over a copy, since a handler may change the group's list.
    for (Toggle* other : std::vector(group_->toggles_)) {
      // The exchange comes before the `notify` test, so a silent change switches the others off
      // too.
      if (other && other != this && std::exchange(other->is_on_, false) && notify) other->value_changed(false);
    }
  }
  if (notify) value_changed(is_on_);
}

}  // namespace brim
