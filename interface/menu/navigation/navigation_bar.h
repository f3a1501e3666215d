// A tab bar over any enumeration of pages. Exactly one of its buttons is on; a locked one is heard but never turns on.
#pragma once

#include <stdexcept>
#include <vector>

#include "interface/menu/navigation/navigation_bar_button.h"
#include "platform/base/log.h"

namespace brim {

template <class T>
class NavigationBar : public Component {
 public:
  void AddTab(NavigationBarButton<T>& button) {
    buttons_.push_back(&button);
    button.SetGroup(group_);
    button.onActivated.Add([this](T page) { OnTabActivated(page); });
  }

  void SetInteractable(bool interactable) {
    for (auto* button : buttons_) button->SetInteractable(interactable);
  }

  // The page whose tab is on.
  T OnTab() const {
    for (const auto* button : buttons_) {
      if (button->is_on()) return button->page_id();
    }
    LogError("No tab is active.");
    return T{};
  }

  // Fails for a page without a tab.
  NavigationBarButton<T>& GetTab(T page) const {
    if (auto* button = FindTab(page)) return *button;
    throw std::out_of_range("the page has no tab");
  }

  // Switches the tab on, locked or not, without a click.
  void ActivateTab(T page) {
    if (auto* button = FindTab(page)) button->SetOn(true);
  }

  // As if the player had pressed it.
  void ClickTab(T page) {
    for (auto* button : buttons_) {
      if (button->page_id() == page && !button->is_on()) button->Submit();
    }
  }

  Signal<T> TabActivated;

 private:
  void OnTabActivated(T page) { TabActivated(page); }

  NavigationBarButton<T>* FindTab(T page) const {
    for (auto* button : buttons_) {
      if (button->page_id() == page) return button;
    }
    return nullptr;
  }

  ToggleGroup& group_ = node().template Add<ToggleGroup>();
  std::vector<NavigationBarButton<T>*> buttons_;
};

}  // namespace brim
