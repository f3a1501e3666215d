// A sheet of colour with holes in it, for dimming all of the screen but a few places.
#pragma once

#include <vector>

#include "platform/draw/graphic.h"

namespace brim {

// Opens its node's rectangle in the CutOut above it. A CanvasGroup on the same node fades the hole shut.
class Hole : public Component {
 public:
  explicit Hole(float radius = 48, float softness = 16) : radius_(radius), softness_(softness) {}

  float radius() const { return radius_; }
  float softness() const { return softness_; }

 private:
  float radius_;
  float softness_;
};

// Covers its rectangle but for the active Holes among its descendants. Holes change nothing for touches.
class CutOut : public ChainedGraphic<CutOut> {
 public:
  explicit CutOut(Color color) { SetColor(color); }

  void Paint(Painter& painter) const override;

 private:
  struct Opening {
    Rect rect;
    float radius;
    float softness;
    float strength;
  };

  void FindOpenings(const Node& under) const;
  void PaintCell(Painter& painter, const Rect& cell) const;

  // Kept between pictures only for their memory.
  mutable std::vector<Opening> openings_;
  mutable std::vector<float> columns_, rows_;
};

}  // namespace brim
