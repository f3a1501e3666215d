/*
 * Arranges equal cells in lines. Arrange first settles how many cells go in a line and how many
 * lines that makes, then sizes the node if asked, and last turns each item's index into a cell and
 * a place. Axes are handled as `along` a line and `across` the lines, so one piece of code serves
 * both start axes.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>

namespace brim {
namespace {

// Keeps cells that fill the room exactly from losing one to rounding.
constexpr float kFitTolerance = 0.001f;

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

// At least 1, and at most `count` when there are any cells.
int CellsPerLine(const GridOptions& options, int count, Vec2 room) {
  const int along = Index(options.start_axis);
  const float pitch = options.cell_size[along] + options.spacing[along];
  int cells = count;
  if (options.constraint != GridConstraint::Flexible) {
    const int fixed = std::max(1, options.constraint_count);
    const Axis counted = options.constraint == GridConstraint::FixedColumnCount ? Axis::Horizontal : Axis::Vertical;
    // A count fixed across the lines sets the number of lines instead: 10 cells in 3 rows, filled
    // horizontally, make 4 to a line.
    cells = counted == options.start_axis ? fixed : DivideRoundingUp(count, fixed);
  } else if (pitch > 0) {
    // The last cell needs no gap after it, so the room is lent one: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    cells = FloorToInt((room[along] + options.spacing[along] + kFitTolerance) / pitch);
  }
  return std::max(1, std::min(cells, count));
}

}  // namespace

void GridLayout::SetOptions(const GridOptions& options) {
  options_ = options;
  MarkDirty();
}

void GridLayout::Arrange() {
  const int along = Index(options_.start_axis);
  const int across = 1 - along;
  const int count = static_cast<int>(items().size());
  const Vec2 margins = Total(options_.padding);
  const Vec2 pitch = options_.cell_size + options_.spacing;
  // Takes off the gap after the last cell; with no cells that would go below zero, hence the
  // clamp.
  const auto extent = [&](Vec2Int cells) { return glm::max(Vec2(cells) * pitch - options_.spacing, Vec2(0)); };

  Vec2Int used;
  used[along] = CellsPerLine(options_, count, node().Size() - margins);
  used[across] = DivideRoundingUp(count, used[along]);
  if (options_.fit) SetLength(static_cast<Axis>(across), (extent(used) + margins)[across]);

  // Read again, since SetLength may just have changed the size.
  const Vec2 room = node().Size() - margins;
  const Vec2 start_corner = FromTopLeft(options_.start_corner);
  for (int i = 0; i < count; ++i) {
    Vec2Int cell;
    cell[along] = i % used[along];
    cell[across] = i / used[along];

    Vec2Int block = used;
    // With 7 cells, 3 to a line, the last line is a block of 7 - 2 * 3 = 1.
    if (options_.align_last_line) block[along] = std::min(used[along], count - cell[across] * used[along]);
    for (int axis : {0, 1}) {
      if (start_corner[axis] > 0.5f) cell[axis] = used[axis] - 1 - cell[axis];
    }
    const Vec2 start =
        Vec2(options_.padding.left, options_.padding.top) + (room - extent(block)) * FromTopLeft(options_.align);
    PlaceItem(*items()[i], start + Vec2(cell) * pitch, options_.cell_size);
  }
}

}  // namespace brim
