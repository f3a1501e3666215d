/*
 * Walks the scene's two roots and turns the drawables it meets into world or canvas items, with
 * alpha, order and clip gathered on the way down. Cameras then pick and sort the world items, and
 * the results are merged with the canvas items by order. Small keys are sorted in place of the
 * items and point into them by index.
 */
#include "platform/draw/draw_order.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"

namespace brim {
namespace {

template <class Function>
void ForEachVisual(const Node& node, Function visit) {
  for (const auto& component : node.components()) {
    if (component->is_visual()) visit(static_cast<Visual&>(*component));
  }
}

// Keeps what both clips share: 0 to 100 and 50 to 200 leave 50 to 100. The corner radius is this
// mask's own, in place of the one above it.
void NarrowClip(DrawItem& item, const Mask& mask) {
  Rect clip = mask.node().WorldRect();
  if (item.clip) clip = {glm::max(clip.min, item.clip->min), glm::min(clip.max, item.clip->max)};
  item.clip = clip;
  item.clip_radius = mask.radius() > 0 ? mask.radius() * std::abs(mask.node().WorldScale().x) : 0;
}

}  // namespace

bool DrawItem::Covers(Vec2 screen_point) const {
  const Vec2 point = Screen::Instance().ScreenToCanvas(screen_point);
  if (clip && !clip->Contains(point)) return false;

  const Node& node = drawable->node();
  // Where the node's origin and its two unit axes land on the canvas gives a matrix, whose inverse
  // takes the point back into the node's own units. A node seen edge-on or scaled to nothing has
  // no inverse and covers nothing.
  const auto on_canvas = [&](Vec3 local) {
    return camera ? camera->WorldToCanvas(node.ToWorld(local)) : Vec2(node.ToWorld(local));
  };
  const Vec2 origin = on_canvas(Vec3(0));
  const glm::mat2 axes(on_canvas(kRight) - origin, on_canvas(kUp) - origin);
  return glm::determinant(axes) != 0 && node.LocalRect().Contains(glm::inverse(axes) * (point - origin));
}

const std::vector<DrawItem>& DrawOrder::Collect() {
  cameras_.clear();
  world_.clear();
  canvas_.clear();
  canvas_keys_.clear();
  items_.clear();
  Visit(Scene::Instance().root(), {}, false);
  Visit(Scene::Instance().persistent_root(), {}, false);
  // Equal orders fall back to the index, so they stay in the order of the walk.
  if (!std::ranges::is_sorted(canvas_keys_)) std::ranges::sort(canvas_keys_);

  // On a tie the camera goes first, beneath the canvas. Cameras of order 0 and 5 with canvas items
  // of order 0 and 3 give camera 0, item 0, item 3, camera 5.
  auto camera = cameras_.begin();
  for (const Key& key : canvas_keys_) {
    while (camera != cameras_.end() && (*camera)->order() <= key.order) AppendWorld(**camera++);
    items_.push_back(canvas_[key.index]);
  }
  while (camera != cameras_.end()) AppendWorld(**camera++);
  return items_;
}

// The item is passed by value, so what a node changes reaches its children but not its siblings.
void DrawOrder::Visit(const Node& node, DrawItem inherited, bool on_canvas) {
  if (!node.active_in_hierarchy()) return;

  bool hidden = false;
  const Mask* mask = nullptr;
  // A pass of its own before the drawables, so that a canvas or group affects them wherever it
  // stands among the node's components.
  ForEachVisual(node, [&](const Visual& visual) {
    if (!visual.enabled()) {
      // A disabled canvas hides the node's drawables and everything below it.
      hidden |= visual.role() == Visual::Role::Canvas;
    } else if (visual.role() == Visual::Role::Canvas) {
      const auto& canvas = static_cast<const Canvas&>(visual);
      on_canvas = true;
      inherited.blocks_rays &= canvas.takes_rays();
      if (canvas.overrides_order()) {
        inherited.order = canvas.order();
        inherited.clip.reset();
      }
    } else if (visual.role() == Visual::Role::Group) {
      const auto& group = static_cast<const CanvasGroup&>(visual);
      inherited.alpha *= Clamp01(group.alpha());
      inherited.interactable &= group.interactable();
      inherited.blocks_rays &= group.blocks_rays();
    } else if (visual.role() == Visual::Role::Mask) {
      mask = &static_cast<const Mask&>(visual);
    } else if (visual.role() == Visual::Role::Camera) {
      const auto& camera = static_cast<const Camera&>(visual);
      cameras_.insert(std::ranges::upper_bound(cameras_, camera.order(), {}, &Camera::order), &camera);
    }
  });
  if (hidden) return;

  ForEachVisual(node, [&](Visual& visual) {
    if (visual.role() != Visual::Role::Drawable || !visual.enabled()) return;
    inherited.drawable = &static_cast<Drawable&>(visual);
    if (on_canvas) canvas_keys_.push_back({inherited.order, 0, static_cast<std::uint32_t>(canvas_.size())});
    (on_canvas ? canvas_ : world_).push_back(inherited);
  });

  // After the node's own drawables were listed, so the mask clips its descendants and not its own
  // node.
  if (mask && on_canvas) NarrowClip(inherited, *mask);
  for (const Node* child : node.children()) Visit(*child, inherited, on_canvas);
}

void DrawOrder::AppendWorld(const Camera& camera) {
  const Vec3 forward = camera.node().Forward();
  world_keys_.clear();
  for (std::uint32_t index = 0; index < world_.size(); ++index) {
    const Drawable& drawable = *world_[index].drawable;
    if (!(camera.mask() & MaskOf(drawable.node().layer()))) continue;
    const float depth = glm::dot(forward, drawable.node().WorldPosition());
    // Lower keys are drawn first, so depths 10 and 3 become -10 and -3 and the farther goes first.
    // A NaN would break the ordering that sort relies on.
    world_keys_.push_back({drawable.sorting_order(), std::isnan(depth) ? 0 : -depth, index});
  }
  std::ranges::sort(world_keys_);
  for (const Key& key : world_keys_) {
    DrawItem& item = items_.emplace_back(world_[key.index]);
    item.camera = &camera;
    item.order = camera.order();
  }
}

}  // namespace brim
