// The root of the in-level display. It opens its panels and runs the announcements at every level start, and leads from
// a win or a loss to the screen that follows it.
#pragma once

#include "core/common/singleton.h"
#include "core/events/level_events.h"
#include "interface/hud/hud_layout.h"

namespace brim {

class IPunchable;

class GameUserInterfaceManager : public Singleton<GameUserInterfaceManager> {
 public:
  // Builds the display in `canvas`. Instance() is none outside the game scene.
  explicit GameUserInterfaceManager(Node& canvas) : layout_(BuildHudLayout(canvas)) {}

  // Once, before the first level starts.
  void Init();

  // Shows or hides everything along the top edge, the goals included. Only a change without animation also decides
  // whether they take touches.
  void UpdateHeaderCanvasState(bool state, bool with_animation) const;

  Node& GetCanvasTransform() const { return layout_.main_canvas; }
  Node& GetGoalParticlesParent() const { return layout_.goal_particles_parent; }
  Node& GetGenericFXStartingPoint() const { return layout_.generic_fx_starting_point; }
  UIGoalPanel& GetGoalPanel() const { return layout_.goal_panel; }
  UIPowerUpsPanel& GetPowerUpsPanel() const { return layout_.power_ups_panel; }
  // Where bought power-ups fly to.
  IPunchable& GetIAPRewardTarget() const;
  // Where flying coins land.
  UICurrencyPanel& GetCurrencyPanel() const;
  // Where bought lives fly to.
  IPunchable& GetLivesIAPRewardTarget() const;

 private:
  void OnGameStateChanged(const GameStateUpdatedEvent& event);
  void OnLevelStarted();
  Routine WinSequence();
  Routine FailSequence(EFailReason reason);

  HudLayout layout_;
};

}  // namespace brim
