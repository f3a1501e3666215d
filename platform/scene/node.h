// One object of the scene: a place in the transform hierarchy, a rectangle for interface layout, and the components
// that give it looks and behaviour. A node owns its children and components; nothing is freed before the frame ends.
//
// A node's position is measured from its anchor on the parent's rectangle. Board objects have empty rectangles, so for
// them it is the plain local position.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brim {

// Layers are numbered 0 to 31; the game names them. Cameras and ray casts choose by mask.
using Layer = std::uint8_t;
using LayerMask = std::uint32_t;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << layer; }

// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// What stays the same when a node changes parent.
enum class Pose { KeepLocal, KeepWorld };

class Node final : public Tracked {
 public:
  ~Node() override;

  const std::string& name() const { return name_; }
  Node& SetName(std::string name);
  // The names from the root down, joined by '/'.
  std::string Path() const;

  // --- Hierarchy. Later children are drawn over earlier ones.

  // None only for the scene's two roots.
  Node* parent() const { return parent_; }
  // Copy it before a loop that adds, moves or destroys children.
  const std::vector<Node*>& children() const { return children_; }
  // A new active last child on this node's layer.
  Node& AddChild(std::string name = {});
  // Becomes the last child of `parent`.
  void SetParent(Node& parent, Pose pose = Pose::KeepLocal);
  // Counts the nodes put under this one, so that a layout sees a child that left and came back, moved on the way.
  std::uint32_t arrivals() const { return arrivals_; }
  // Moves to the root of the current scene, keeping the world pose.
  void Detach();
  // Moves to the root that scene loads leave alone.
  void KeepAcrossLoads();
  int SiblingIndex() const;
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;
  // The first descendant of that name, depth first, or none.
  Node* Find(std::string_view name) const;

  // Disables and destroys the whole subtree at once: hooks run, Refs read as none and the parent no longer lists it.
  // The memory stays valid until the end of the frame.
  void Destroy();
  void DestroyChildren();
  // For pools. A pooled node's trip to its pool expires the Refs to it and to its parts, but not those to other pooled
  // nodes that happen to hang under it.
  void MarkPooled() { pooled_ = true; }
  void ExpireRefsToParts();

  // --- State

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Creation, enable and disable hooks fire inside this call.
  Node& SetActive(bool active);

  Layer layer() const { return layer_; }
  Node& SetLayer(Layer layer);
  // Inactive descendants included.
  Node& SetLayerRecursively(Layer layer);
  const std::string& tag() const { return tag_; }
  Node& SetTag(std::string_view tag);

  // --- Components

  // On a node that is active in the hierarchy, the creation and enable hooks run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    const Construction construction(*this);
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  // The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // These search this node first, and inactive nodes too.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
      match = (*child)->GetInChildren<T>();
    }
    return match;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& found) const {
    if (T* match = Get<T>()) found.push_back(match);
    for (const Node* child : children_) child->CollectInChildren(found);
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // --- Transform, relative to the parent

  Vec3 position() const { return position_; }
  Quat rotation() const { return rotation_; }
  Vec3 scale() const { return scale_; }
  Node& SetPosition(Vec3 position);
  // Leaves z alone.
  Node& SetPosition(float x, float y);
  Node& SetRotation(Quat rotation);
  Node& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
  // A turn in the interface's plane, counter-clockwise.
  Node& SetAngle(float degrees) { return SetEuler({0, 0, degrees}); }
  Node& SetScale(Vec3 scale);
  Node& SetScale(float scale) { return SetScale(Vec3(scale)); }
  // Position zero, no rotation, scale one.
  Node& ResetTransform();

  // --- Transform, in the world. For interface nodes the world is the canvas: origin at the screen's centre, y up.

  const Mat4& WorldMatrix() const;
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  Quat WorldRotation() const;
  // The product of the scales up the hierarchy.
  Vec3 WorldScale() const;
  Node& SetWorldPosition(Vec3 position);
  Node& SetWorldRotation(Quat rotation);
  Vec3 Forward() const { return WorldRotation() * kForward; }
  Vec3 ToWorld(Vec3 local_point) const;
  // An axis that is scaled to nothing reads as 0.
  Vec3 ToLocal(Vec3 world_point) const;

  // --- Rectangle

  // Pins the node to one point of its parent's rectangle.
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  // Anchors that differ on an axis stretch the node with its parent along it.
  Node& SetAnchors(Vec2 min, Vec2 max);
  // The point of its own rectangle that the node is placed, turned and scaled by.
  Node& SetPivot(Vec2 pivot);
  // On a stretched axis, what is added to the span between the anchors.
  Node& SetSize(Vec2 size);
  Node& SetSize(float width, float height) { return SetSize({width, height}); }
  // Anchor, position and size in one call; the pivot stays where it is (the centre, unless set).
  Node& Place(Vec2 anchor_point, Vec2 position, Vec2 size);
  // Fills the parent's rectangle, less the insets.
  Node& Stretch(Insets insets = {});

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  // What SetSize was given.
  Vec2 own_size() const { return own_size_; }
  // The size after stretching.
  Vec2 Size() const;
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const;
  // The upright rectangle around its corners in the world's xy plane.
  Rect WorldRect() const;

 private:
  friend class Component;
  friend class Scene;

  // Tells Component's constructor which node it is being made for.
  struct Construction {
    explicit Construction(Node& node);
    ~Construction();
    static Node& Target();
    Node* outer;
  };

  explicit Node(std::string name);
  void Adopt(Component* component);
  void Unlink();
  void RefreshActive();
  bool PropagateActive();
  void NotifyActiveChanged();
  void DestroySubtree();
  template <class T>
  Node& Change(T& field, const T& value);
  void Invalidate();
  void Resolve() const;
  Vec2 AnchorPoint() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::uint32_t arrivals_ = 0;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Vec2 anchor_min_ = anchor::kCenter;
  Vec2 anchor_max_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 own_size_{0};

  mutable Mat4 world_{1};
  mutable Vec2 size_{0};
  mutable bool stale_ = true;

  Layer layer_ = kDefaultLayer;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool pooled_ = false;
  bool dying_ = false;
};

}  // namespace brim
