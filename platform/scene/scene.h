// The tree of nodes: the current scene's and those kept across loads. It calls their hooks and frees what was
// destroyed.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace brim {

class Scene {
 public:
  // Fills an inactive root, which is activated afterwards: every object exists before any creation hook runs.
  using Builder = std::function<void(Node& root)>;

  static Scene& Instance();

  Scene();
  ~Scene();

  Node& root() const { return *root_; }
  Node& persistent_root() const { return *persistent_root_; }
  // The loaded scene's name; empty before the first load.
  const std::string& name() const { return name_; }

  void Register(std::string name, Builder builder);
  // At the start of the next frame, destroys the current scene and builds the named one. An unknown name is logged.
  void Load(std::string name);

  // The first T among the kept nodes, then the scene's, inactive ones included; or none. Walks the whole tree.
  template <class T>
  T* Find() const {
    T* kept = persistent_root_->GetInChildren<T>();
    return kept ? kept : root_->GetInChildren<T>();
  }

  // Both carry the scene's name. `loaded` is raised after the creation hooks and before the start hooks.
  Signal<const std::string&> unloaded;
  Signal<const std::string&> loaded;

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void FinishPendingLoad();
  void StartNewComponents();
  void Update();
  void Animate();
  void LateUpdate();
  void RunPhase(Component::Phase phase, void (Component::*hook)());
  void NotifyFocus(bool has_focus);
  void NotifyPause(bool paused);
  void NotifyQuit();
  void Broadcast(const std::function<void(Component&)>& hook);
  void Enlist(Component& component);
  void FreeDestroyed();

  std::unique_ptr<Node> persistent_root_;
  std::unique_ptr<Node> root_;
  std::string name_;
  std::map<std::string, Builder> builders_;
  std::optional<std::string> pending_load_;
  std::vector<Component*> unstarted_;
  std::array<std::vector<Component*>, Component::kPhaseCount> phases_;
  std::vector<std::unique_ptr<Node>> destroyed_;
};

}  // namespace brim
