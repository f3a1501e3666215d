/*
 * Lends out pooled nodes and takes them back, moving each between a list of those in use and a
 * list of idle ones. The Member on a node remembers its list and position there, so it can be
 * unlinked without a search. Templates sit in one engine-wide map and must be registered before a
 * pool first has to build an object.
 */
#include "core/pools/pool_container.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace brim {
namespace {

struct PoolTemplates {
  std::map<EPoolId, PoolTemplate> prefabs;
};

}  // namespace

void RegisterPoolTemplate(EPoolId id, PoolTemplate prefab) {
  Engine::Global<PoolTemplates>().prefabs[id] = std::move(prefab);
}

// Sits on every pooled node and knows its place in the one set that lists it.
class PoolContainer::Member final : public Component {
 public:
  // A node destroyed from outside unlists itself here, so no list keeps a pointer to a dead
  // Member.
  ~Member() override { Leave(); }

  void Join(Members& set) {
    Leave();
    set_ = &set;
    index_ = set.size();
    set.push_back(this);
  }

  void Leave() {
    if (!set_) return;
    // The last entry fills the gap: if B leaves A, B, C, the list becomes A, C. Order is not kept.
    Member* last = set_->back();
    (*set_)[index_] = last;
    last->index_ = index_;
    set_->pop_back();
    set_ = nullptr;
  }

  bool IsIn(const Members& set) const { return set_ == &set; }

  IPoolableCallback* callback = nullptr;

 private:
  Members* set_ = nullptr;
  std::size_t index_ = 0;
};

PoolContainer::PoolContainer(PoolableAssetBlueprint blueprint)
    : blueprint_(blueprint),
      parent_(Scene::Instance().persistent_root().AddChild(fmt::format("[Pool] {}", ToString(blueprint.pool_id)))) {}

PoolContainer::~PoolContainer() {
  // Nodes can outlive the pool, and their Members must not keep pointing at its lists.
  for (Members* set : {&actives_, &nonactives_}) {
    while (!set->empty()) set->back()->Leave();
  }
}

Node& PoolContainer::Get() {
  while (!nonactives_.empty() && nonactives_.back()->IsDestroyed()) nonactives_.back()->Leave();
  Member& member = nonactives_.empty() ? Clone() : *nonactives_.back();
  member.Join(actives_);
  member.node().SetActive(true);
  if (member.callback) member.callback->OnSpawn();
  return member.node();
}

void PoolContainer::Add(Node& item) {
  if (item.IsDestroyed()) return;
  Member* member = item.Get<Member>();
  if (!member) {
    item.MarkPooled();
    member = &item.Add<Member>();
    member->callback = item.Get<IPoolableCallback>();
  }

  // Unlisted first, so that an object which was idle already does not count against the cap.
  member->Leave();
  item.SetActive(false);
  if (item.parent() != parent_.get()) item.SetParent(*parent_);
  if (member->callback) member->callback->OnRecycle();
  // Comes after OnRecycle, which may still need its Refs.
  item.ExpireRefsToParts();

  // If OnRecycle gave this same node back, it is listed again by now and would count against the
  // cap.
  member->Leave();
  if (blueprint_.use_max_size && idle_count() >= blueprint_.max_size) {
    item.Destroy();
  } else {
    member->Join(nonactives_);
  }
}

void PoolContainer::WarmUp(int count) {
  for (int i = 0; i < count; ++i) Add(Clone().node());
}

void PoolContainer::Recycle() {
  // Walks a copy, because Add changes actives_; IsIn skips objects that an earlier OnRecycle
  // already returned.
  for (Member* member : Members(actives_)) {
    if (member->IsDestroyed()) member->Leave();
    if (member->IsIn(actives_)) Add(member->node());
  }
}

void PoolContainer::Clear() {
  for (Members* set : {&actives_, &nonactives_}) {
    while (!set->empty()) {
      Member* member = set->back();
      // Leaving first shortens the list even if the node is not freed at once.
      member->Leave();
      if (!member->IsDestroyed()) member->node().Destroy();
    }
  }
}

PoolContainer::Member& PoolContainer::Clone() {
  const std::string_view name = ToString(blueprint_.pool_id);
  const auto& prefabs = Engine::Global<PoolTemplates>().prefabs;
  const auto prefab = prefabs.find(blueprint_.pool_id);
  if (prefab == prefabs.end()) throw std::logic_error(fmt::format("the pool {} has no template", name));

  Node& node = Scene::Instance().root().AddChild(std::string(name)).SetActive(false);
  node.MarkPooled();
  Member& member = node.Add<Member>();
  prefab->second(node);
  // Looked up only now, since the template adds the component that implements it.
  member.callback = node.Get<IPoolableCallback>();
  return member;
}

}  // namespace brim
