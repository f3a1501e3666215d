#include "platform/services/local/stand_in_look.h"

#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace brim::stand_in {
namespace {

constexpr int kCanvasOrder = 10'000'000;
constexpr float kLipDepth = 14;
constexpr float kLipShade = 0.35f;
constexpr float kButtonRadius = 46;
constexpr float kPressedScale = 0.94f;

}  // namespace

Node& AddScreen(std::string name, Color backdrop_top, Color backdrop_bottom) {
  Node& screen = Scene::Instance().persistent_root().AddChild(std::move(name));
  screen.Add<Canvas>(kCanvasOrder);
  screen.AddChild("Backdrop").Stretch().Add<Image>().SetGradient(backdrop_top, backdrop_bottom).SetRaycastTarget();
  return screen;
}

Image& AddBox(Node& parent, Vec2 position, Vec2 size, Color color, float radius) {
  return parent.AddChild().Place(anchor::kCenter, position, size).Add<Image>(color).SetRadius(radius);
}

Image& AddSlab(Node& parent, Vec2 position, Vec2 size, Color color, float radius) {
  return AddBox(parent, position, size, color, radius).SetShadow(Lerp(color, kInk, kLipShade), {0, -kLipDepth});
}

Image& AddGlossySlab(Node& parent, Vec2 position, Vec2 size, Color color, float radius) {
  Image& slab = AddSlab(parent, position, size, color, radius);
  AddBox(slab.node(), {0, size.y * 0.22f}, {size.x - 32, size.y * 0.38f}, kWhite.WithAlpha(0.22f), radius);
  return slab;
}

Text& AddLabel(Node& parent, Vec2 position, Vec2 size, std::string_view text, float font_size, Color color) {
  return parent.AddChild().Place(anchor::kCenter, position, size).Add<Text>(text, font_size, color);
}

Text& AddHeading(Node& parent, Vec2 position, Vec2 size, std::string_view text, float font_size) {
  return AddLabel(parent, position, size, text, font_size, kWhite).SetOutline(kInk, font_size / 10);
}

Node& AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, Action on_click) {
  Node& node = AddGlossySlab(parent, position, size, color, kButtonRadius).node().SetName(std::move(name));
  Button& button = node.Add<Button>();
  button.clicked.Add(std::move(on_click));
  button.state_changed.Add(
      [&node](SelectionState state) { node.SetScale(state == SelectionState::Pressed ? kPressedScale : 1); });
  return node;
}

}  // namespace brim::stand_in
