/*
 * Assembles the framed pop-up from a column, a plate, a cream body and a ribbon, and offers the
 * ribbon by itself as well. Heights are left at 0 where a fitted column works them out from the
 * children, while widths come from the options. The trim layer is added after the body, and it
 * carries the ribbon and the close button.
 */
#include "interface/framework/kit/popup.h"

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim::kit {
namespace {

constexpr PlateShape kFrameShape{.radius = 84, .lip = 22, .glossy = false};
constexpr Insets kFramePadding{.left = 34, .top = 112, .right = 34, .bottom = 54};
constexpr Insets kBodyPadding{.top = 44, .bottom = 48};
constexpr float kBodyRadius = 56;
constexpr float kRibbonHeight = 152;
// What the ribbon leaves of the frame's width for its tails and the close button.
constexpr float kRibbonMargin = 340;
// Keeps the frame and the ribbon above it centred as one.
constexpr float kRibbonOverhang = 64;

// `side` is -1 for the left tail and 1 for the right one, which is mirrored by its negative scale.
// Sibling index 0 puts the tail before the plate's other children.
void AddRibbonTail(Node& ribbon, Tone tone, float height, float side) {
  Image& tail = AddIcon(ribbon, "ui/ribbon_tail", height * 0.86f,
                        {side * height * 0.1f, -height * 0.14f, side < 0 ? anchor::kLeft : anchor::kRight});
  tail.SetColor(theme::PaletteOf(tone).base).node().SetScale({-side, 1, 1}).SetSiblingIndex(0);
}

}  // namespace

Popup AddPopup(OverlayUIScreenBase& screen, std::string_view title, PopupOptions options) {
  // Passing the contents node selects the overload below, so this is no recursion.
  const Popup popup = AddPopup(screen.contents(), title, options);
  if (popup.close) screen.OptionalCloseUI().Add(*popup.close);
  return popup;
}

Popup AddPopup(Node& parent, std::string_view title, PopupOptions options) {
  Node& node = AddColumn(parent, 24, {0, -kRibbonOverhang / 2}).SetName("Popup");

  Plate& frame = AddPlate(node, options.frame, {options.width, 0}, kFrameShape);
  // A touch on the frame is no touch on the backdrop.
  frame.face_image().SetRaycastTarget();
  AddLayer(frame.face(), "Rim").Add<Image>(kWhite.WithAlpha(0.22f)).SetRadius(kFrameShape.radius - 5).SetRing(6);
  frame.node().Add<Column>(LineOptions{.padding = kFramePadding, .fit = true});

  // With the usual width of 920 the body is 920 - 34 - 34 = 852 wide.
  Node& body = AddNode(frame.node(), "Body", {options.width - kFramePadding.left - kFramePadding.right, 0});
  body.Add<Image>(theme::kCream).SetRadius(kBodyRadius).SetShadow(theme::PaletteOf(options.frame).lip, {0, 8});
  body.Add<Column>(LineOptions{.spacing = options.spacing, .padding = kBodyPadding, .fit = true});

  Node& trim = AddLayer(frame.node(), "Trim");
  // The centre lies 64 - 76 = -12 from the frame's top edge, so a ribbon 152 high rises 64 above
  // it. Changing its height alone keeps that overhang.
  const Ribbon ribbon = AddRibbon(trim, title, options.ribbon, {options.width - kRibbonMargin, kRibbonHeight},
                                  {0, kRibbonOverhang - kRibbonHeight / 2, anchor::kTop});
  PlateButton* close = options.closable ? &AddCloseButton(trim, {-26, -26, anchor::kTopRight}) : nullptr;
  return {node, frame, ribbon.title, body, close};
}

Ribbon AddRibbon(Node& parent, std::string_view title, Tone tone, Vec2 size, Spot spot) {
  Plate& plate = AddPlate(parent, tone, size, {.radius = size.y * 0.3f, .lip = size.y * 0.09f}, spot);
  AddRibbonTail(plate.node(), tone, size.y, -1);
  AddRibbonTail(plate.node(), tone, size.y, 1);
  const TextStyle style{size.y * 0.52f, kWhite, theme::PaletteOf(tone).edge};
  return {plate, AddFittedLabel(plate.face(), title, style, size.x - size.y * 0.45f, {0, 3})};
}

}  // namespace brim::kit
