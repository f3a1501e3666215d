// The main menu's tab bar, its animated tabs, and what answers a press on a locked one.
#pragma once

#include <string>

#include "interface/framework/home/home.h"
#include "interface/menu/navigation/navigation_bar.h"

namespace brim {

class Animator;

using MainMenuNavigationBar = NavigationBar<PageID>;

class MainMenuNavigationBarButton : public NavigationBarButton<PageID> {
 public:
  // The animator's two states.
  static constexpr const char* kActive = "Active";
  static constexpr const char* kInactive = "Inactive";

  MainMenuNavigationBarButton(PageID page_id, const TabParts& parts, Animator& animator, bool is_on);

 private:
  void Redraw(SelectionState state, bool instant) override;

  Animator& animator_;
};

class NavigationBarButtonHandler : public Component {
 public:
  explicit NavigationBarButtonHandler(MainMenuNavigationBarButton& toggle, std::string locked_message = "Locked");

  bool IsInteractableAndOff() const { return toggle_.IsInteractable() && !toggle_.is_on(); }

 private:
  void OnClick() const;

  MainMenuNavigationBarButton& toggle_;
  std::string locked_message_;
};

}  // namespace brim
