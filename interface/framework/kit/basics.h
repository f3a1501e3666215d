// The kit's smallest pieces: pictures, labels, surfaces, rows and columns. Like every builder of the kit, each adds one
// child to `parent` and takes last the spot to stand on, which a child of a row or a column leaves out.
#pragma once

#include <string>
#include <string_view>

#include "interface/framework/kit/theme.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/ui/layout.h"

namespace brim::kit {

// Where a widget's centre is, from a point of its parent: {0, -200} or {100, -90, anchor::kTopLeft}.
struct Spot {
  float x = 0;
  float y = 0;
  Vec2 from = anchor::kCenter;
};

// Shows nothing: a holder for other widgets, or a gap in a row or a column.
Node& AddNode(Node& parent, std::string name, Vec2 size, Spot spot = {});
// Fills the parent less the insets, and stays out of its layout.
Node& AddLayer(Node& parent, std::string name, Insets insets = {});
// Fills a full-screen parent less the notch and the system bars; for what stands at the screen's edges.
Node& AddSafeArea(Node& parent);

// These grow with their children, about their centre.
Node& AddRow(Node& parent, float spacing, Spot spot = {});
Node& AddColumn(Node& parent, float spacing, Spot spot = {});

// `art` names a file of data/art: "icons/coin".
Image& AddIcon(Node& parent, std::string_view art, float size, Spot spot = {});
Image& AddIcon(Node& parent, const Sprite& sprite, float size, Spot spot = {});

// One line, as wide as its text.
Text& AddLabel(Node& parent, std::string_view text, const TextStyle& style, Spot spot = {});
// One line that shrinks to stay within `width`.
Text& AddFittedLabel(Node& parent, std::string_view text, const TextStyle& style, float width, Spot spot = {});
// Wraps at `width` and is as tall as it needs.
Text& AddParagraph(Node& parent, std::string_view text, const TextStyle& style = theme::kBody, float width = 740,
                   Spot spot = {});
void ApplyStyle(Text& text, const TextStyle& style);

// A flat hollow that groups things: sand on cream, or a translucent ink on anything else.
Image& AddWell(Node& parent, Vec2 size, Color color = theme::kSand, Spot spot = {});

struct PlateShape {
  float radius = 44;
  float lip = 14;
  bool glossy = true;
};

// The toy-like slab that buttons, cards and frames are made of: a dark edge, a lip and a shaded face. It fills its
// node.
class Plate : public Component {
 public:
  explicit Plate(Tone tone, PlateShape shape = {});

  void SetTone(Tone tone);
  // Sinks the face onto the lip.
  void SetPressed(bool pressed);
  // What belongs on the plate goes under this node.
  Node& face() const { return face_.node(); }
  Image& face_image() const { return face_; }

 private:
  PlateShape shape_;
  Image& edge_;
  Image& lip_;
  Image& face_;
};

Plate& AddPlate(Node& parent, Tone tone, Vec2 size, PlateShape shape = {}, Spot spot = {});
// A matt plate, for a product, a day's reward or a line of a list.
Plate& AddCard(Node& parent, Tone tone, Vec2 size, Spot spot = {});

}  // namespace brim::kit
