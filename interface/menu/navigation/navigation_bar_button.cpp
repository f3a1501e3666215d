/*
 * Handles presses, locking and the bounce of a tab. A press on a tab that is off goes to Submit,
 * which signals the click and then lets Toggle decide.
 */
#include "interface/menu/navigation/navigation_bar_button.h"

#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.25f;

}  // namespace

void PunchFromRest(Node& node) {
  // An interrupted punch would leave an odd scale, so it is killed before the scale is reset.
  tween::KillAllOf(node);
  tween::PunchScale(node.SetScale(1), Vec3(kPunch), kPunchSeconds);
}

void NavigationBarButtonBase::SetLocked(bool locked) {
  if (std::exchange(is_locked_, locked) != locked) Redraw(selection_state(), false);
}

void NavigationBarButtonBase::OnPointerClick(const PointerEvent&) {
  if (!is_on()) Submit();
}

void NavigationBarButtonBase::Submit() {
  // Asks Toggle directly, since this class's own IsInteractable is false for a locked tab and
  // would silence its click.
  if (IsActiveAndEnabled() && Toggle::IsInteractable()) onClick();
  Toggle::Submit();
}

void NavigationBarButtonBase::Redraw(SelectionState, bool) {
  if (!node().active_in_hierarchy()) return;
  parts_.icon.SetActive(!is_locked_);
  parts_.locked_icon.SetActive(is_locked_);
}

}  // namespace brim
