/*
 * Assembles the small widgets: a builder adds a named child node, attaches a component where one
 * is needed and returns what the caller may go on to configure. Placed widgets go through AddNode
 * and stretched ones through AddLayer. The text builders share AddFittedLabel and ApplyStyle, then
 * change how the text fits. A plate nests its edge, lip and face, so moving the edge carries the
 * other two along; its tone sets colours and its press sets insets, independently of each other.
 */
#include "interface/framework/kit/basics.h"

#include "platform/ui/safe_area.h"

namespace brim::kit {
namespace {

// As fractions of the font size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kLetterLip = 0.07f;
constexpr float kLineHeight = 1.25f;

constexpr float kWellRadius = 36;
constexpr float kEdgeWidth = 5;
constexpr float kPressedLip = 0.35f;
constexpr float kGlossInset = 9;
constexpr PlateShape kCardShape{.radius = 40, .lip = 12, .glossy = false};

void AddGloss(Node& face, float radius) {
  Node& gloss = face.AddChild("Gloss");
  // Covers the face's upper half less 9 at the left, right and top. The height is 9 short and the
  // centre 4.5 lower, so the lower side stays on the face's midline.
  gloss.SetAnchors({0, 0.5f}, {1, 1}).SetSize(-2 * kGlossInset, -kGlossInset).SetPosition(0, -kGlossInset / 2);
  gloss.Add<Image>(kWhite)
      .SetRadius(radius - kGlossInset)
      .SetGradient(kWhite.WithAlpha(0.42f), kWhite.WithAlpha(0.06f));
}

// The top half of a disc is no box, so its light is a smaller disc that fades out downward.
void AddRoundGloss(Node& face) {
  AddLayer(face, "Gloss", Insets::All(kGlossInset * 0.7f))
      .Add<Image>(kWhite)
      .SetRadius(Image::kRound)
      .SetGradient(kWhite.WithAlpha(0.4f), kClear);
}

}  // namespace

Node& AddNode(Node& parent, std::string name, Vec2 size, Spot spot) {
  return parent.AddChild(std::move(name)).Place(spot.from, {spot.x, spot.y}, size);
}

Node& AddLayer(Node& parent, std::string name, Insets insets) {
  Node& layer = parent.AddChild(std::move(name)).Stretch(insets);
  layer.Add<IgnoreLayout>();
  return layer;
}

Node& AddSafeArea(Node& parent) { return AddLayer(parent, "SafeArea").Add<SafeAreaFitter>().node(); }

Node& AddRow(Node& parent, float spacing, Spot spot) {
  return AddNode(parent, "Row", {}, spot)
      .Add<Row>(LineOptions{.spacing = spacing, .fit = true, .fit_across = true})
      .node();
}

Node& AddColumn(Node& parent, float spacing, Spot spot) {
  return AddNode(parent, "Column", {}, spot)
      .Add<Column>(LineOptions{.spacing = spacing, .fit = true, .fit_across = true})
      .node();
}

Image& AddIcon(Node& parent, std::string_view art, float size, Spot spot) {
  return AddIcon(parent, Sprite(art), size, spot);
}

Image& AddIcon(Node& parent, const Sprite& sprite, float size, Spot spot) {
  return AddNode(parent, "Icon", Vec2(size), spot).Add<Image>(sprite);
}

Text& AddLabel(Node& parent, std::string_view text, const TextStyle& style, Spot spot) {
  // The width of 0 is a placeholder that TextFitter replaces. A shrink limit of 1 keeps the
  // letters at full size; otherwise they would shrink towards that 0.
  Text& label = AddFittedLabel(parent, text, style, 0, spot).SetShrinkLimit(1);
  label.node().Add<TextFitter>(Axis::Horizontal);
  return label;
}

Text& AddFittedLabel(Node& parent, std::string_view text, const TextStyle& style, float width, Spot spot) {
  theme::RegisterInlineSprites();
  Text& label = AddNode(parent, "Label", {width, style.size * kLineHeight}, spot).Add<Text>(text);
  ApplyStyle(label, style);
  return label;
}

Text& AddParagraph(Node& parent, std::string_view text, const TextStyle& style, float width, Spot spot) {
  // The letters keep their size here too, and the node grows downward in lines instead.
  Text& paragraph = AddFittedLabel(parent, text, style, width, spot).SetWrap().SetShrinkLimit(1);
  paragraph.node().Add<TextFitter>(Axis::Vertical);
  return paragraph;
}

void ApplyStyle(Text& text, const TextStyle& style) {
  text.SetFontSize(style.size).SetColor(style.color);
  // A transparent outline gets no width, and the shadow below shares its colour, so such a style
  // shows neither. At size 40 an opaque outline is 4 wide and the shadow drops by 2.8.
  text.SetOutline(style.outline, style.outline.a > 0 ? style.size * kOutlineWidth : 0);
  text.SetShadow(style.outline, {0, -style.size * kLetterLip});
}

Image& AddWell(Node& parent, Vec2 size, Color color, Spot spot) {
  return AddNode(parent, "Well", size, spot).Add<Image>(color).SetRadius(kWellRadius);
}

// Each layer is built inside the one before it, so edge_, lip_ and face_ must stay declared in
// this order.
Plate::Plate(Tone tone, PlateShape shape)
    : shape_(shape),
      edge_(AddLayer(node(), "Edge").Add<Image>()),
      lip_(AddLayer(edge_.node(), "Lip", Insets::All(kEdgeWidth)).Add<Image>()),
      face_(AddLayer(lip_.node(), "Face").Add<Image>()) {
  // Taking the edge's width off the radius keeps the corners concentric: 44 outside gives 39
  // inside.
  const float inner_radius = shape.radius - kEdgeWidth;
  edge_.SetRadius(shape.radius).SetShadow(theme::kInk.WithAlpha(0.25f), {0, -7}, 10);
  lip_.SetRadius(inner_radius);
  face_.SetRadius(inner_radius);
  if (shape.glossy && shape.radius == Image::kRound) {
    AddRoundGloss(face());
  } else if (shape.glossy) {
    AddGloss(face(), inner_radius);
  }
  SetTone(tone);
  SetPressed(false);
}

void Plate::SetTone(Tone tone) {
  const Palette palette = theme::PaletteOf(tone);
  edge_.SetColor(palette.edge);
  lip_.SetColor(palette.lip);
  face_.SetGradient(palette.light, palette.base);
}

// The face moves without changing height, because what the edge loses at the top the lip gives
// back at the bottom. With a lip of 14, pressing leaves 4.9 of it and lowers the top by 9.1. Both
// insets come from shape_, so repeated calls do not add up.
void Plate::SetPressed(bool pressed) {
  const float lip = pressed ? shape_.lip * kPressedLip : shape_.lip;
  edge_.node().Stretch({.top = shape_.lip - lip});
  face().Stretch({.bottom = lip});
}

Plate& AddPlate(Node& parent, Tone tone, Vec2 size, PlateShape shape, Spot spot) {
  return AddNode(parent, "Plate", size, spot).Add<Plate>(tone, shape);
}

Plate& AddCard(Node& parent, Tone tone, Vec2 size, Spot spot) { return AddPlate(parent, tone, size, kCardShape, spot); }

}  // namespace brim::kit
