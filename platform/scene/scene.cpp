/*
 * Builds scenes as node trees and drives the components in them. Load only notes a name, and
 * FinishPendingLoad later swaps the trees. Components come in through Enlist, which puts them on
 * the start list and on one list per wanted phase; each phase runs the outstanding start hooks
 * before its own. The lists hold plain pointers, so destroyed nodes are kept until FreeDestroyed
 * has removed their components from them.
 */
#include "platform/scene/scene.h"

#include "platform/base/log.h"
#include "platform/engine.h"

namespace brim {
namespace {

void CollectActive(const Node& node, std::vector<Component*>& found) {
  if (!node.active_in_hierarchy()) return;
  for (const auto& component : node.components()) found.push_back(component.get());
  for (const Node* child : node.children()) CollectActive(*child, found);
}

}  // namespace

Scene& Scene::Instance() { return Engine::Instance().scene(); }

Scene::Scene() : persistent_root_(new Node("Kept")), root_(new Node("Scene")) {
  persistent_root_->RefreshActive();
  root_->RefreshActive();
}

Scene::~Scene() = default;

void Scene::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

void Scene::Load(std::string name) {
  if (!builders_.contains(name)) return LogError("There is no scene named \"{}\"", name);
  // A second request before the swap replaces the first; an unknown name leaves an earlier request
  // standing.
  pending_load_ = std::move(name);
}

void Scene::FinishPendingLoad() {
  if (!pending_load_) return;
  // Emptied before any hook runs, so a Load made while building or entering this scene is kept for
  // the next call.
  const std::string next = *std::exchange(pending_load_, std::nullopt);

  root_->Destroy();
  static_cast<void>(root_.release());  // Now owned by the list of the destroyed.
  root_.reset(new Node(next));
  root_->SetActive(false);
  // Those who hear `unloaded` get the old name as argument, while name() already answers the new
  // one. The first load has no old name and raises nothing.
  const std::string previous = std::exchange(name_, next);
  if (!previous.empty()) LogFailures("Leaving a scene", [&] { unloaded(previous); });

  LogFailures("Building a scene", [&] { builders_.at(next)(*root_); });
  root_->SetActive(true);
  LogFailures("Entering a scene", [&] { loaded(next); });
}

void Scene::StartNewComponents() {
  // A start hook may enlist more components. Reading the size anew starts them in this same pass,
  // and an index survives the vector's growth.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component& component = *unstarted_[i];
    // Cleared even if the component is not live, so that Enlist can list it again later.
    component.start_listed_ = false;
    if (!component.live_) continue;
    component.started_ = true;
    LogFailures("A start hook", [&] { component.OnStart(); });
  }
  unstarted_.clear();
}

void Scene::Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
void Scene::Animate() { RunPhase(Component::kAnimate, &Component::OnAnimate); }
void Scene::LateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  StartNewComponents();
  auto& listed = phases_[phase];
  // The count is taken beforehand, so components enlisted by a hook wait for this phase's next
  // run.
  for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
    Component& component = *listed[i];
    if (component.live_ && component.started_) LogFailures("A per-frame hook", [&] { (component.*hook)(); });
  }
  const int bit = 1 << phase;
  // Removal waits until the loop is over, as it would shift the indices. Clearing the bit lets
  // Enlist add the component again.
  std::erase_if(listed, [bit](Component* component) {
    const bool leaves = !component->live_ || !(component->wanted_phases_ & bit);
    if (leaves) component->listed_phases_ &= ~bit;
    return leaves;
  });
}

void Scene::NotifyFocus(bool has_focus) {
  Broadcast([=](Component& component) { component.OnFocusChanged(has_focus); });
}

void Scene::NotifyPause(bool paused) {
  Broadcast([=](Component& component) { component.OnPauseChanged(paused); });
}

void Scene::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

// Kept objects hear first: what they still owe the player is granted before a scene object saves the record.
void Scene::Broadcast(const std::function<void(Component&)>& hook) {
  // Gathered before any hook is called, so hooks may change the tree; those destroyed by an
  // earlier hook are skipped.
  std::vector<Component*> hearers;
  CollectActive(*persistent_root_, hearers);
  CollectActive(*root_, hearers);
  for (Component* component : hearers) {
    if (!component->IsDestroyed()) LogFailures("An application hook", [&] { hook(*component); });
  }
}

void Scene::Enlist(Component& component) {
  if (!component.started_ && !std::exchange(component.start_listed_, true)) unstarted_.push_back(&component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // Only phases wanted but not yet listed pass: wanted 0b101 with listed 0b001 adds phase 2
    // alone. Repeated calls therefore make no duplicates.
    if (component.wanted_phases_ & ~component.listed_phases_ & (1 << phase)) phases_[phase].push_back(&component);
  }
  component.listed_phases_ |= component.wanted_phases_;
}

void Scene::FreeDestroyed() {
  if (destroyed_.empty()) return;
  const auto is_destroyed = [](const Component* component) { return component->IsDestroyed(); };
  std::erase_if(unstarted_, is_destroyed);
  for (auto& listed : phases_) std::erase_if(listed, is_destroyed);
  // The nodes die when this local goes out of scope, after the lists above have let go of their
  // components.
  const auto doomed = std::exchange(destroyed_, {});
}

}  // namespace brim
