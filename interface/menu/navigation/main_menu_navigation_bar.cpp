/*
 * Adds animation to the tabs and an answer to presses on locked ones. The button follows each
 * redraw with a switch of its animator, while the handler listens to the same button's clicks.
 */
#include "interface/menu/navigation/main_menu_navigation_bar.h"

#include "interface/framework/floating_texts/floating_text.h"
#include "platform/animation/animator.h"

namespace brim {
namespace {

constexpr Vec2 kMessageOffset{0, 100};

}  // namespace

MainMenuNavigationBarButton::MainMenuNavigationBarButton(PageID page_id, const TabParts& parts, Animator& animator,
                                                         bool is_on)
    : NavigationBarButton(page_id, parts, is_on), animator_(animator) {}

void MainMenuNavigationBarButton::Redraw(SelectionState state, bool instant) {
  NavigationBarButton::Redraw(state, instant);
  // The base redraw comes first, and the animator is left alone while the tab is hidden.
  if (node().active_in_hierarchy()) animator_.SwitchTo(is_on() ? kActive : kInactive);
}

NavigationBarButtonHandler::NavigationBarButtonHandler(MainMenuNavigationBarButton& toggle, std::string locked_message)
    : toggle_(toggle), locked_message_(std::move(locked_message)) {
  Keep(toggle.onClick.Subscribe([this] { OnClick(); }));
}

void NavigationBarButtonHandler::OnClick() const {
  // Locked tabs get here because onClick fires before the lock is considered.
  if (toggle_.IsLocked()) ShowFloatingText(locked_message_, Vec2(toggle_.node().WorldPosition()) + kMessageOffset);
}

}  // namespace brim
