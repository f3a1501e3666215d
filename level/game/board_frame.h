// The tray that the cells lie in. It follows any outline: steps, holes and islands.
#pragma once

#include <vector>

#include "platform/draw/visual.h"

namespace brim {

struct LevelBlueprint;

// Its node stands where the board's cell root does.
class BoardFrame : public Drawable {
 public:
  BoardFrame();

  void Outline(const LevelBlueprint& level);
  void Paint(Painter& painter) const override;

 private:
  // Where the outline turns inward, and the diagonal that points from there into the empty square.
  struct InnerCorner {
    Vec2 point;
    Vec2 outward;
  };

  void PaintSheet(Painter& painter, float height, float margin, Color color) const;
  void LayFlat(Painter& painter, float height) const;

  // Overlapping rectangles of cells, in the board's x and z. Together they cover it.
  std::vector<Rect> strips_;
  // The stretches of the outline that face the player.
  std::vector<Rect> near_edges_;
  std::vector<InnerCorner> inner_corners_;
};

}  // namespace brim
