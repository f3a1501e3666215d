/*
 * Settles layouts and skips the work when nothing they depend on has changed. Rebuild gathers the
 * children that take part, settles their own layouts first, and calls Arrange only if a hash of
 * the inputs differs from the one stored after the last arrangement. Arrange, in the subclasses,
 * sizes the node through SetLength and puts children in place through PlaceItem.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <bit>

#include "platform/draw/text.h"

namespace brim {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  // Multiplying carries bits only upwards; the shift brings the high half back down to the low
  // one.
  return hash ^ (hash >> 32);
}

std::uint64_t Mix(std::uint64_t hash, Vec2 value) {
  return Mix(Mix(hash, std::bit_cast<std::uint32_t>(value.x)), std::bit_cast<std::uint32_t>(value.y));
}

Layout* EnabledLayoutOn(const Node& node) {
  Layout* layout = node.Get<Layout>();
  return layout && layout->enabled() ? layout : nullptr;
}

}  // namespace

void RebuildLayout(Node& root) {
  if (Layout* layout = EnabledLayoutOn(root)) layout->Rebuild();
  // Goes on below the layout as well, to reach layouts that Rebuild does not: those under plain
  // nodes or marked IgnoreLayout.
  for (Node* child : root.children()) {
    if (child->active_self()) RebuildLayout(*child);
  }
}

void Layout::Rebuild() {
  // Arranging may change a child's breadth, and with it the length that the child's own layout asks for.
  constexpr int kPasses = 3;
  for (int pass = 0; pass < kPasses; ++pass) {
    items_.clear();
    for (Node* child : node().children()) {
      if (!child->active_self() || child->Get<IgnoreLayout>()) continue;
      if (Layout* inner = EnabledLayoutOn(*child)) inner->Rebuild();
      items_.push_back(child);
    }
    if (Fingerprint() == arranged_for_) return;
    Arrange();
    // Hashed anew because Arrange may have resized the node or its children; the earlier hash
    // would make the next frame arrange again.
    arranged_for_ = Fingerprint();
  }
}

void Layout::OnLateUpdate() {
  // A layout inside another is rebuilt by its parent, so only the top of such a chain starts here.
  const bool settled_by_parent = EnabledLayoutOn(*node().parent()) && !node().Get<IgnoreLayout>();
  if (!settled_by_parent) Rebuild();
}

std::uint64_t Layout::Fingerprint() {
  std::uint64_t hash = Mix(Mix(Mix(1, OtherInputs()), node().arrivals()), node().Size());
  // Ids go in by order, so swapping two children changes the hash. Positions stay out, so moving a
  // child does not.
  for (const Node* item : items_) hash = Mix(Mix(hash, item->instance_id()), item->Size());
  return hash;
}

void Layout::PlaceItem(Node& child, Vec2 from_top_left, Vec2 size) {
  const Vec2 pivot = child.pivot();
  // The pivot's place, with y up: a 100 by 40 child with a centred pivot, 10 right and 20 down,
  // goes to (60, -40).
  child.Place(anchor::kTopLeft, {from_top_left.x + size.x * pivot.x, -from_top_left.y - size.y * (1 - pivot.y)}, size);
}

void Layout::SetLength(Axis axis, float length) {
  Vec2 size = node().own_size();
  // The part of the size that own_size does not account for. At a size of 300 with an own size of
  // -20 it is 320, so a length of 200 needs an own size of -120.
  const float stretched = node().Size()[Index(axis)] - size[Index(axis)];
  size[Index(axis)] = length - stretched;
  node().SetSize(size);
}

void LineLayout::SetOptions(const LineOptions& options) {
  options_ = options;
  MarkDirty();
}

void LineLayout::Arrange() {
  const int along = Index(axis_);
  const int across = 1 - along;
  const Vec2 margins = Total(options_.padding);
  // Without items, size() - 1 would wrap round to a huge unsigned number.
  const float gaps = items().empty() ? 0 : options_.spacing * static_cast<float>(items().size() - 1);

  float length = gaps;
  float breadth = 0;
  for (const Node* item : items()) {
    length += item->Size()[along];
    breadth = std::max(breadth, item->Size()[across]);
  }
  if (options_.fit) SetLength(axis_, length + margins[along]);
  if (options_.fit_across) SetLength(static_cast<Axis>(across), breadth + margins[across]);

  const Vec2 room = node().Size() - margins;
  const Vec2 align = FromTopLeft(options_.align);
  // Leftover room goes before the first child by the alignment: 500 of room, 300 of children and
  // 0.5 start at 100. Expanded children leave none over.
  float cursor = options_.expand ? 0 : (room[along] - length) * align[along];
  for (std::size_t i = 0; i < items().size(); ++i) {
    Node& item = *items()[options_.reverse ? items().size() - 1 - i : i];
    Vec2 size = item.Size();
    if (options_.expand) size[along] = (room[along] - gaps) / static_cast<float>(items().size());
    if (options_.expand_across) size[across] = room[across];

    Vec2 corner{options_.padding.left, options_.padding.top};
    corner[along] += cursor;
    corner[across] += (room[across] - size[across]) * align[across];
    PlaceItem(item, corner, size);
    cursor += size[along] + options_.spacing;
  }
}

void TextFitter::Arrange() {
  if (const Text* text = node().Get<Text>()) SetLength(axis_, text->PreferredSize()[Index(axis_)]);
}

// A new text or font size need not alter the node's size, so both must enter the hash to bring
// about a new fitting.
std::uint64_t TextFitter::OtherInputs() const {
  const Text* text = node().Get<Text>();
  return text ? Mix(std::hash<std::string>()(text->text()), Vec2(text->font_size())) : 0;
}

}  // namespace brim
