/*
 * Recomputes the cell size along the stretch axis at each arrangement, then lets the plain grid
 * place the cells.
 */
#include "shop/screens/stretch_grid_layout_group.h"

namespace brim {

void StretchGridLayoutGroup::SetStretchAxis(std::optional<Axis> axis) {
  if (stretch_axis_ == axis) return;
  stretch_axis_ = axis;
  MarkDirty();
}

void StretchGridLayoutGroup::Arrange() {
  if (stretch_axis_) {
    GridOptions stretched = options();
    const int axis = Index(*stretch_axis_);
    stretched.constraint =
        *stretch_axis_ == Axis::Horizontal ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount;
    const int count = stretched.constraint_count;
    if (count >= 1) {
      const Vec2 margins = Total(stretched.padding);
      // A width of 980 without padding, with three columns 26 apart, leaves 980 - 52 = 928, or
      // about 309.3 a cell. A count below one keeps the given cell size.
      const float room = node().Size()[axis] - margins[axis] - stretched.spacing[axis] * static_cast<float>(count - 1);
      stretched.cell_size[axis] = room / static_cast<float>(count);
    }
    if (stretched.constraint != options().constraint || stretched.cell_size != options().cell_size) {
      SetOptions(stretched);
    }
  }
  GridLayout::Arrange();
}

}  // namespace brim
