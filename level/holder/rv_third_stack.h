// The third slot beside the holder. An advert fills it with a magic stack, whose coins take the kinds of its neighbours
// when it lands; the next throw moves the slot's stack into the holder and locks the slot again.
#pragma once

#include "core/events/level_events.h"
#include "platform/scene/node.h"

namespace brim {

class Canvas;
class HolderController;
class ParticleSystem;
class RVButton;
class StackComponent;

class RVThirdStack : public Component {
 public:
  static constexpr const char* PLACEMENT_NAME = "RV_THIRD_STACK";

  struct Parts {
    RVButton& rv_button;
    // Shown while the slot is locked.
    Node& rv_button_object;
    Node& rv_button_bump;
    Node& stack_parent;
    Node& stack_enter_parent;
    // Carries the button.
    Canvas& canvas;
    Node& highlight_effect;
    // Shown while the slot is open.
    Node& swap_hint;
    ParticleSystem& magic_stack_on_fx;
  };

  explicit RVThirdStack(Parts parts) : parts_(parts) {}

  // Decides, once for the scene, whether the slot is offered.
  void Init();

  void UnlockPile();
  void LockPile();
  // The slot is open.
  bool IsRVWatched() const { return is_rv_watched_; }
  StackComponent* GetStackComponent() const { return stack_component_; }
  Node& StackParent() const { return parts_.stack_parent; }
  Node& StackEnterParent() const { return parts_.stack_enter_parent; }

  void SetActive(bool active);
  // While on, the button pulses in front of every screen, and its next press is free.
  void UpdateHighlightEffectState(bool state);
  void AddUIObjectToFrontLayer() const;
  void ResetUILayer() const;

 private:
  friend class HolderController;

  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  StackComponent* GenerateRandomStackComponent(Node& parent);
  static void OnThrowStackComplete(StackComponent& stack);
  bool IsOffered() const;
  void SetOpen(bool is_open);

  Parts parts_;
  Ref<StackComponent> stack_component_;
  bool is_rv_watched_ = false;
  int required_level_index_ = 0;
};

}  // namespace brim
