// Runs the menu scene: readies its interface, lets the features catch up and greet the player, and opens the level.
#pragma once

#include "core/common/singleton.h"
#include "interface/framework/home/overlay_ui_sequence_at_condition.h"
#include "interface/menu/menu_layout.h"

namespace brim {

// The root of the menu's interface, which it builds on its node.
class MenuUserInterfaceManager : public Singleton<MenuUserInterfaceManager> {
 public:
  // None outside the menu.
  static MenuUserInterfaceManager* Instance() { return Existing(); }

  void Init();
  const MenuLayout& parts() const { return parts_; }

 private:
  MenuLayout parts_ = BuildMenuLayout(node());
};

class MenuManager : public Singleton<MenuManager> {
 public:
  MenuManager(MenuUserInterfaceManager& user_interface, OverlayUISequenceAtCondition sequence_conditions);

  // Opens the player's level, once; without a life, asks for the refill screen.
  void Play();

 private:
  void OnStart() override { InitializeWorld(); }
  void OnPauseChanged(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

  void InitializeWorld();
  Routine PlayHomeAnimations();

  MenuUserInterfaceManager& user_interface_;
  OverlayUISequenceAtCondition sequence_conditions_;
  bool is_opening_level_ = false;
};

}  // namespace brim
