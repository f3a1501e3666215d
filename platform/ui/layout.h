// Rows, columns and grids. A layout places its node's active children, in order, at the end of any frame in which they,
// their sizes or its own size changed, or one of them was put under it again; in between, the children may be moved
// freely. Scale takes no room.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/node.h"

namespace brim {

enum class Axis { Horizontal = 0, Vertical = 1 };
// Of the axis in a vector.
constexpr int Index(Axis axis) { return static_cast<int>(axis); }

// Brings every layout under `root` up to date now, for code that must read positions or sizes in this frame.
void RebuildLayout(Node& root);

// Whatever sizes its node or places its children. Nested layouts are settled from the inside out.
class Layout : public Component {
 public:
  void Rebuild();

 protected:
  virtual void Arrange() = 0;
  // For a change of settings.
  void MarkDirty() { arranged_for_ = 0; }
  // The children that take part. Valid inside Arrange.
  const std::vector<Node*>& items() const { return items_; }
  // Puts the child's top left corner that far right of, and below, the node's.
  static void PlaceItem(Node& child, Vec2 from_top_left, Vec2 size);
  // An anchor as fractions measured, like the layouts' places, right and down.
  static Vec2 FromTopLeft(Vec2 point) { return {point.x, 1 - point.y}; }
  static Vec2 Total(Insets padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }
  // Gives the node that length on one axis, however it is anchored.
  void SetLength(Axis axis, float length);
  // A hash of what the arrangement depends on beyond the sizes of the node and its children.
  virtual std::uint64_t OtherInputs() const { return 0; }

 private:
  void OnLateUpdate() override;
  std::uint64_t Fingerprint();

  std::vector<Node*> items_;
  std::uint64_t arranged_for_ = 0;
};

// Leaves its node out of the parent's layout: for a background or a badge.
class IgnoreLayout : public Component {};

struct LineOptions {
  float spacing = 0;
  Insets padding;
  // Where the children sit in the room there is, as an anchor.
  Vec2 align = anchor::kCenter;
  // The node takes the length that its children need along the line.
  bool fit = false;
  // The node takes the breadth of its broadest child.
  bool fit_across = false;
  // The children share the node's length equally.
  bool expand = false;
  // The children take the node's breadth.
  bool expand_across = false;
  // The first child comes last: at the right, or at the bottom.
  bool reverse = false;
};

class LineLayout : public Layout {
 public:
  LineLayout(Axis axis, LineOptions options) : axis_(axis), options_(options) {}

  const LineOptions& options() const { return options_; }
  void SetOptions(const LineOptions& options);

 private:
  void Arrange() override;

  Axis axis_;
  LineOptions options_;
};

// Left to right: node.Add<Row>(LineOptions{.spacing = 20, .fit = true}).
class Row : public LineLayout {
 public:
  explicit Row(LineOptions options = {}) : LineLayout(Axis::Horizontal, options) {}
};

// Top to bottom.
class Column : public LineLayout {
 public:
  explicit Column(LineOptions options = {}) : LineLayout(Axis::Vertical, options) {}
};

// Sizes its node to the text on it, so that a label can stand in a row or a column.
class TextFitter : public Layout {
 public:
  // Horizontal: as wide as the unwrapped text. Vertical: as tall as the text wrapped at the node's width.
  explicit TextFitter(Axis axis = Axis::Horizontal) : axis_(axis) {}

 private:
  void Arrange() override;
  std::uint64_t OtherInputs() const override;

  Axis axis_;
};

}  // namespace brim
