// A node's geometry. World matrices and sizes are worked out on demand and kept until something above changes.
#include <limits>

#include "platform/scene/node.h"

namespace brim {

// Like every setter here it goes through Change, so storing an equal value keeps the cached matrix
// and size.
Node& Node::SetPosition(Vec3 position) { return Change(position_, position); }
Node& Node::SetPosition(float x, float y) { return SetPosition({x, y, position_.z}); }
Node& Node::SetRotation(Quat rotation) { return Change(rotation_, rotation); }
Node& Node::SetScale(Vec3 scale) { return Change(scale_, scale); }
Node& Node::ResetTransform() { return SetPosition(Vec3(0)).SetRotation(kNoRotation).SetScale(1); }

const Mat4& Node::WorldMatrix() const {
  if (stale_) Resolve();
  return world_;
}

// Walks up to the root on each call; only the matrix and the size are cached.
Quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Node& Node::SetWorldPosition(Vec3 position) {
  // Resolve adds the anchor point to the position, so it is taken off here.
  return SetPosition(parent_ ? parent_->ToLocal(position) - Vec3(AnchorPoint(), 0) : position);
}

Node& Node::SetWorldRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse, which cancels the parent's turn;
  // normalizing stops rounding errors from building up.
  return SetRotation(parent_ ? glm::normalize(glm::conjugate(parent_->WorldRotation()) * rotation) : rotation);
}

Vec3 Node::ToWorld(Vec3 local_point) const { return Vec3(WorldMatrix() * Vec4(local_point, 1)); }

// Undone step by step rather than by an inverse matrix, which a node scaled to nothing does not have.
Vec3 Node::ToLocal(Vec3 world_point) const {
  const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
  Vec3 local = glm::conjugate(rotation_) * (in_parent - position_ - Vec3(AnchorPoint(), 0));
  // A flattened axis has lost its coordinate, so it answers 0 instead of dividing by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) { return Change(anchor_min_, min).Change(anchor_max_, max); }
Node& Node::SetPivot(Vec2 pivot) { return Change(pivot_, pivot); }
Node& Node::SetSize(Vec2 size) { return Change(own_size_, size); }

Node& Node::Place(Vec2 anchor_point, Vec2 position, Vec2 size) {
  return SetAnchor(anchor_point).SetPosition(position.x, position.y).SetSize(size);
}

Node& Node::Stretch(Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 both = low + Vec2(insets.right, insets.top);
  // With left 10, right 30 and a central pivot, x is 10 - 40 * 0.5 = -10 and the width -40. In a
  // centred parent 200 wide the node is 160 wide and runs from -90 to 70, which leaves 10 and 30.
  const Vec2 position = low - both * pivot_;
  return SetAnchors(Vec2(0), Vec2(1)).SetPosition(position.x, position.y).SetSize(-both);
}

Vec2 Node::Size() const {
  if (stale_) Resolve();
  return size_;
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * pivot_, size * (1.0f - pivot_)};
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  Rect world{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  // A turn can make any corner the outermost, so all four are measured.
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point(ToWorld(Vec3(corner, 0)));
    world = {glm::min(world.min, point), glm::max(world.max, point)};
  }
  return world;
}

template <class T>
Node& Node::Change(T& field, const T& value) {
  if (field != value) {
    field = value;
    Invalidate();
  }
  return *this;
}

// Everything under a stale node is stale too, which ends the walk early.
void Node::Invalidate() {
  if (std::exchange(stale_, true)) return;
  for (Node* child : children_) child->Invalidate();
}

// Asking the parent for its matrix and size resolves it first, so a fresh node never sits under a
// stale one. Invalidate relies on that when it stops early.
void Node::Resolve() const {
  const glm::mat3 turn = glm::mat3_cast(rotation_);
  // The columns scale first, then turn, then move; ToLocal undoes them in the opposite order.
  const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                   Vec4(position_ + Vec3(AnchorPoint(), 0), 1));
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  size_ = parent_ ? own_size_ + parent_->Size() * (anchor_max_ - anchor_min_) : own_size_;
  stale_ = false;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // Measured from the parent's pivot: in a centred parent 200 wide, both anchors at 0 give 200 *
  // (0 - 0.5) = -100, the left edge.
  return parent_->Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_ - parent_->pivot_);
}

}  // namespace brim
