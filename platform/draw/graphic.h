// What images and texts share: a tinted, flat picture in the node's rectangle. In the world it lies in the node's xy
// plane and reads the right way round when looked at along the node's z; SetEuler({90, 0, 0}) lays it on the ground.
#pragma once

#include "platform/draw/visual.h"

namespace brim {

class Graphic : public Drawable {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Where a slanted band of light is on its way across, left to right. At 0 and 1 it is out of sight.
  float shine() const { return shine_; }
  void SetShine(float location) { shine_ = location; }

 private:
  Color color_ = kWhite;
  float shine_ = 0;
};

// Repeats the setters so that a chain of calls keeps its type.
template <class Self>
class ChainedGraphic : public Graphic {
 public:
  Self& SetColor(Color color) { return Graphic::SetColor(color), self(); }
  Self& SetAlpha(float alpha) { return Graphic::SetAlpha(alpha), self(); }
  Self& SetSortingOrder(int order) { return Graphic::SetSortingOrder(order), self(); }
  Self& SetOnTop(bool on_top = true) { return Graphic::SetOnTop(on_top), self(); }
  Self& SetRaycastTarget(bool target = true) { return Graphic::SetRaycastTarget(target), self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace brim
