// A layout of equal cells, filled line by line from one corner.
#pragma once

#include "platform/ui/layout.h"

namespace brim {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridOptions {
  Vec2 cell_size{100};
  Vec2 spacing{0};
  Insets padding;
  // Where the block of cells sits in the room there is, as an anchor.
  Vec2 align = anchor::kTop;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraint_count = 2;
  // One of the four corner anchors.
  Vec2 start_corner = anchor::kTopLeft;
  Axis start_axis = Axis::Horizontal;
  // A short last line is aligned by itself instead of starting where the full lines do.
  bool align_last_line = false;
  // The node grows across the lines to hold them all.
  bool fit = false;
};

class GridLayout : public Layout {
 public:
  explicit GridLayout(GridOptions options = {}) : options_(options) {}

  const GridOptions& options() const { return options_; }
  void SetOptions(const GridOptions& options);

 protected:
  // Also runs when the node's size has changed; an override may set other options before it calls this.
  void Arrange() override;

 private:
  GridOptions options_;
};

}  // namespace brim
