// A behaviour or a look attached to a node. Made only by Node::Add; node() is valid from the constructor on, so a
// component may build its own children there.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/ref.h"
#include "platform/base/signal.h"
#include "platform/routines/routine.h"

namespace brim {

class Node;

class Component : public Tracked {
 public:
  Component();

  Node& node() const { return *node_; }

  // The component's own switch, apart from its node's.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }

  // Runs the routine's first step at once. It ends when the node is deactivated or destroyed; on an inactive node it
  // is not started, with a warning. `keep_alive` is held until the routine's frame has been freed.
  RoutineHandle StartRoutine(Routine routine, std::shared_ptr<void> keep_alive = {});
  void StopAllRoutines();

  // Holds a subscription until this component is destroyed.
  void Keep(Subscription subscription);

  // True for a Visual. Drawing asks it of every component in every frame, which is too often for a dynamic_cast.
  bool is_visual() const { return visual_; }

 protected:
  void MarkVisual() { visual_ = true; }

  // Once, when the node is first active in the hierarchy.
  virtual void OnCreate() {}
  // Inside the call that makes IsActiveAndEnabled true or false.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first per-frame hook; every object of a loaded scene is created before any starts.
  virtual void OnStart() {}
  // Inside Node::Destroy, for a component that was created.
  virtual void OnDestroy() {}

  // Application events reach every created component on an active node.
  virtual void OnFocusChanged(bool /*has_focus*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Scene;
  enum Phase : std::uint8_t { kUpdate, kAnimate, kLateUpdate, kPhaseCount };

  // The per-frame hooks, in frame order. A component that does not override one drops out of its list at the first
  // call, which is why overrides cannot call these.
  virtual void OnUpdate() { Decline(kUpdate); }
  // With the tweens: for animators and particles.
  virtual void OnAnimate() { Decline(kAnimate); }
  // After every routine has run: for what follows other objects.
  virtual void OnLateUpdate() { Decline(kLateUpdate); }

  void Decline(Phase phase) { wanted_phases_ &= ~(1 << phase); }
  void Refresh();
  void Destroy();

  Node* node_;
  Subscriptions kept_;
  bool enabled_ = true;
  bool constructed_ = false;
  bool created_ = false;
  bool start_listed_ = false;
  bool started_ = false;
  bool live_ = false;
  bool has_routines_ = false;
  bool visual_ = false;
  std::uint8_t wanted_phases_ = (1 << kPhaseCount) - 1;
  std::uint8_t listed_phases_ = 0;
};

}  // namespace brim
