// A node's place in the hierarchy and its life cycle. Its geometry is in node_transform.cpp.
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene.h"

namespace brim {
namespace {

Node* node_under_construction = nullptr;

}  // namespace

// Adds can nest, since a component's constructor may build children with components of their own.
// Each guard remembers the previous target and puts it back, also when a constructor throws.
Node::Construction::Construction(Node& node) : outer(std::exchange(node_under_construction, &node)) {}

Node::Construction::~Construction() { node_under_construction = outer; }

Node& Node::Construction::Target() {
  if (!node_under_construction) throw std::logic_error("components are made by Node::Add");
  return *node_under_construction;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // A component's destructor may still look at the parts it built.
  while (!components_.empty()) components_.pop_back();
  for (Node* child : children_) delete child;
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.layer_ = layer_;
  // Set directly, without a notification: a new node has no components whose hooks could be due.
  child.active_in_hierarchy_ = active_in_hierarchy_;
  return child;
}

void Node::SetParent(Node& parent, Pose pose) {
  if (dying_) return;
  // IsInside counts the node itself, so this refuses both self-parenting and a move under a
  // descendant, either of which would close a loop in the tree.
  if (parent.IsDestroyed() || parent.IsInside(*this)) {
    throw std::logic_error(Path() + " cannot be put under " + parent.Path());
  }
  // The world pose has to be read before the unlinking, while it still follows from the old
  // parent.
  const bool keep_world = pose == Pose::KeepWorld;
  const Vec3 world_position = keep_world ? WorldPosition() : Vec3();
  const Quat world_rotation = keep_world ? WorldRotation() : Quat();
  const Vec3 world_scale = keep_world ? WorldScale() : Vec3();
  Unlink();
  parent_ = &parent;
  parent.children_.push_back(this);
  ++parent.arrivals_;
  Invalidate();
  if (keep_world) {
    const Vec3 parent_scale = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under a parent of scale 3 becomes local scale 2. Where the parent's scale is
      // 0 no quotient exists, and the local scale stays as it was.
      if (parent_scale[axis] != 0) scale_[axis] = world_scale[axis] / parent_scale[axis];
    }
    SetWorldRotation(world_rotation).SetWorldPosition(world_position);
  }
  // Last, so that hooks fired by the move find the node in its new place and pose.
  RefreshActive();
}

void Node::Detach() { SetParent(Scene::Instance().root(), Pose::KeepWorld); }

void Node::KeepAcrossLoads() { SetParent(Scene::Instance().persistent_root(), Pose::KeepWorld); }

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts positions after the node has been taken out: moving a to 1 in a, b, c gives
  // b, a, c, and 9 would put it at the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node* Node::Find(std::string_view name) const {
  for (Node* child : children_) {
    // A child's whole subtree is searched before the next child, so a deep match under the first
    // beats a direct second child.
    if (Node* match = child->name_ == name ? child : child->Find(name)) return match;
  }
  return nullptr;
}

void Node::Destroy() {
  // Set before any hook runs: it makes a repeated call from a hook return here, and makes
  // PropagateActive compute inactive.
  if (std::exchange(dying_, true)) return;
  // A deactivation further up may be half way through its hooks, so ours are brought up to date whatever the flag says.
  PropagateActive();
  NotifyActiveChanged();
  DestroySubtree();
  // Only after the hooks, which can therefore still reach the parent.
  Unlink();
  Scene::Instance().destroyed_.emplace_back(this);
}

void Node::DestroyChildren() {
  // Each Destroy takes the child out of children_, so the loop runs over a copy.
  for (Node* child : std::vector(children_)) child->Destroy();
}

void Node::DestroySubtree() {
  dying_ = true;
  // Hooks may add components and so reallocate the vector; an index survives that where an
  // iterator would not.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Destroy();
  for (Node* child : std::vector(children_)) {
    // A hook run since the copy was taken may have moved this child elsewhere or begun destroying
    // it.
    if (child->parent_ == this && !child->dying_) child->DestroySubtree();
  }
  MarkDestroyed();
}

void Node::ExpireRefsToParts() {
  ExpireRefs();
  for (const auto& component : components_) component->ExpireRefs();
  for (Node* child : children_) {
    if (!child->pooled_) child->ExpireRefsToParts();
  }
}

Node& Node::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
  return *this;
}

Node& Node::SetLayer(Layer layer) {
  layer_ = layer;
  return *this;
}

Node& Node::SetLayerRecursively(Layer layer) {
  for (Node* child : children_) child->SetLayerRecursively(layer);
  return SetLayer(layer);
}

Node& Node::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

void Node::Adopt(Component* component) {
  components_.emplace_back(component);
  // Until now Refresh did nothing, even if the constructor called SetEnabled. Hooks thus wait for
  // a fully built object that is already in the node's list.
  component->constructed_ = true;
  component->Refresh();
}

void Node::Unlink() {
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

// The whole subtree's flags change before the first hook runs, so every hook sees the final state.
void Node::RefreshActive() {
  if (PropagateActive()) NotifyActiveChanged();
}

bool Node::PropagateActive() {
  const bool active = active_self_ && !dying_ && (!parent_ || parent_->active_in_hierarchy_);
  // An unchanged node ends the descent: when a parent wakes, a child switched off by itself stays
  // inactive, and nothing below it needs a visit.
  if (active == active_in_hierarchy_) return false;
  // Children read this flag from their parent, so it must be written before the recursion.
  active_in_hierarchy_ = active;
  for (Node* child : children_) child->PropagateActive();
  return true;
}

// Goes through the whole subtree, parents before children. Nodes whose state did not change are
// visited too, but Refresh fires no enable or disable hook for them. The index and the copy allow
// hooks to add components or rearrange children.
void Node::NotifyActiveChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (Node* child : std::vector(children_)) child->NotifyActiveChanged();
}

}  // namespace brim
