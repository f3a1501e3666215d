// Canvases put their subtree on the screen; groups and masks change how a subtree shows.
#pragma once

#include <optional>

#include "platform/draw/visual.h"

namespace brim {

// An outermost canvas keeps its node's rectangle the size of the screen, in canvas units; leave that node at the
// world's origin. A canvas inside another only lifts its subtree to an order of its own, clear of outer masks.
// Equal orders are drawn in hierarchy order. A disabled canvas hides its subtree.
class Canvas : public Visual {
 public:
  // Without an order, a nested canvas is drawn in its place and an outermost one at 0.
  explicit Canvas(std::optional<int> order = {});

  int order() const { return order_.value_or(0); }
  bool overrides_order() const { return order_.has_value(); }
  Canvas& SetOrder(std::optional<int> order);
  // When off, touches pass through everything in it.
  bool takes_rays() const { return takes_rays_; }
  Canvas& SetTakesRays(bool takes_rays);

  bool IsOutermost() const;

 private:
  void OnEnable() override { FitToScreen(); }
  void FitToScreen();

  std::optional<int> order_;
  bool takes_rays_ = true;
};

// The three settings are independent of one another, and each combines with those of the groups above.
class CanvasGroup : public Visual {
 public:
  explicit CanvasGroup(float alpha = 1) : Visual(Role::Group), alpha_(alpha) {}

  // Works in the world too.
  float alpha() const { return alpha_; }
  CanvasGroup& SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  CanvasGroup& SetInteractable(bool interactable);
  bool blocks_rays() const { return blocks_rays_; }
  CanvasGroup& SetBlocksRays(bool blocks_rays);

 private:
  float alpha_;
  bool interactable_ = true;
  bool blocks_rays_ = true;
};

// Under a canvas, clips the drawing and the touches of the node's descendants to its upright rectangle.
class Mask : public Visual {
 public:
  explicit Mask(float radius = 0) : Visual(Role::Mask), radius_(radius) {}

  // Of the corners. Only the innermost mask's are rounded.
  float radius() const { return radius_; }

 private:
  float radius_;
};

}  // namespace brim
