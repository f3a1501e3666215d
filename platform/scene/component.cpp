/*
 * Keeps a component's hooks in step with its own switch and its node's activity. Changes to either
 * lead to Refresh, which compares the wanted state with the recorded one and fires hooks only on a
 * difference.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene.h"

namespace brim {

Component::Component() : node_(&Node::Construction::Target()) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine, std::shared_ptr<void> keep_alive) {
  if (!node_->active_in_hierarchy()) {
    LogWarning("A routine cannot start on the inactive node {}", node_->Path());
    return {};
  }
  has_routines_ = true;
  return Scheduler::Instance().Start(std::move(routine), *this, std::move(keep_alive));
}

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) Scheduler::Instance().StopAllOf(*this);
}

void Component::Keep(Subscription subscription) {
  if (!IsDestroyed()) kept_ += std::move(subscription);
}

// Brings the hooks up to date with the node's state. Hooks may change that state again, so it is read afresh each time.
void Component::Refresh() {
  if (!constructed_ || IsDestroyed()) return;
  if (!node_->active_in_hierarchy()) {
    // Reached on deactivation of the node; switching off the component alone leaves its routines
    // running.
    StopAllRoutines();
  } else if (!std::exchange(created_, true)) {
    // created_ is already set, so a hook that leads back here cannot run creation twice.
    LogFailures("A creation hook", [this] { OnCreate(); });
  }
  const bool live = enabled_ && node_->active_in_hierarchy();
  if (live == live_) return;
  // Recorded before the hook: if OnEnable calls SetEnabled(false), the nested Refresh sees the
  // change and runs OnDisable.
  live_ = live;
  if (live) Scene::Instance().Enlist(*this);
  LogFailures("An enable or disable hook", [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  if (created_) LogFailures("A destruction hook", [this] { OnDestroy(); });
  kept_.Clear();
  MarkDestroyed();
}

}  // namespace brim
