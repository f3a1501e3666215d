/*
 * Paints a sheet of colour as a grid of cells around the holes below its node. Paint collects the
 * openings in the node's own space and cuts along their softened sides, and PaintCell picks the
 * deepest opening for its cell. Paint rewrites the scratch vectors although it is const, so one
 * object must not be painted on two threads at once.
 */
#include "platform/draw/cut_out.h"

#include <algorithm>
#include <limits>

#include "platform/draw/canvas.h"
#include "platform/draw/painter.h"

namespace brim {

// The holes' sides divide the sheet into cells, each of which has at most one hole to show.
void CutOut::Paint(Painter& painter) const {
  openings_.clear();
  FindOpenings(node());

  const Rect sheet = node().LocalRect();
  columns_.assign({sheet.min.x, sheet.max.x});
  rows_.assign({sheet.min.y, sheet.max.y});
  for (const Opening& opening : openings_) {
    for (const Vec2 corner : {opening.rect.min - opening.softness, opening.rect.max + opening.softness}) {
      const Vec2 on_sheet = glm::clamp(corner, sheet.min, sheet.max);
      columns_.push_back(on_sheet.x);
      rows_.push_back(on_sheet.y);
    }
  }
  std::ranges::sort(columns_);
  std::ranges::sort(rows_);
  // One hole well inside the sheet gives 4 column sides and 4 row sides, hence 9 cells.
  for (std::size_t y = 1; y < rows_.size(); ++y) {
    for (std::size_t x = 1; x < columns_.size(); ++x) {
      PaintCell(painter, {{columns_[x - 1], rows_[y - 1]}, {columns_[x], rows_[y]}});
    }
  }
}

void CutOut::FindOpenings(const Node& under) const {
  for (const Node* child : under.children()) {
    if (!child->active_self()) continue;
    if (const Hole* hole = child->Get<Hole>(); hole && hole->enabled()) {
      const Rect world = child->WorldRect();
      // A turned or mirrored node can swap the corners, so they are sorted again below.
      const Vec2 a = node().ToLocal({world.min, 0}), b = node().ToLocal({world.max, 0});
      const CanvasGroup* group = child->Get<CanvasGroup>();
      openings_.push_back(
          {{glm::min(a, b), glm::max(a, b)}, hole->radius(), hole->softness(), group ? group->alpha() : 1});
    }
    // Reached for a disabled Hole too, whereas an inactive node takes its whole subtree out of the
    // search.
    FindOpenings(*child);
  }
}

void CutOut::PaintCell(Painter& painter, const Rect& cell) const {
  Opening deepest{.strength = 0};
  float best_depth = -std::numeric_limits<float>::infinity();
  for (const Opening& opening : openings_) {
    // For a hole 100 wide and a cell centre 60 from its middle, x gives 50 - 60 = -10; a softness
    // of 16 still lets it count.
    const Vec2 inside = opening.rect.size() * 0.5f - glm::abs(cell.center() - opening.rect.center());
    const float depth = std::min(inside.x, inside.y);
    if (depth > -opening.softness && depth > best_depth) {
      deepest = opening;
      best_depth = depth;
    }
  }
  painter.DrawAroundBox(cell, color(), deepest.rect, {deepest.radius, deepest.softness}, deepest.strength);
}

}  // namespace brim
