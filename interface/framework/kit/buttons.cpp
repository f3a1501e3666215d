/*
 * Builds the pressable widgets from nodes, plates and labels, and gives each an analytics
 * component through Tracked. AddPlateButton underlies the ordinary, icon, round, close and advert
 * buttons, while links, switches and side buttons attach their own. A PlateButton repaints itself
 * from its remembered tone and the selection state that UIButton passes to Redraw. The composite
 * builders return references to the parts that their owner updates later.
 */
#include "interface/framework/kit/buttons.h"

#include <algorithm>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/framework/widgets/button_behaviours.h"

namespace brim::kit {
namespace {

// As fractions of a button's height.
constexpr float kCornerShare = 0.32f;
constexpr float kLipShare = 0.095f;
constexpr float kLetterShare = 0.43f;
constexpr float kIconShare = 0.7f;
constexpr float kLabelMarginShare = 0.18f;

constexpr float kCloseSize = 116;
constexpr float kLinkMargin = 32;
constexpr Vec2 kSwitchLineSize{740, 136};
constexpr Vec2 kSwitchTrackSize{200, 88};
constexpr float kSwitchKnobSize = 96;

// Counts presses under the button's name, after the name of the pop-up it is on, so that "DailyRewardsPanel/Close"
// and "SettingsPanel/Close" stay apart. The pop-up is looked for when the button first shows, as a pop-up builds its
// buttons before it is whole.
class ScreenAnalyticsButton final : public AnalyticsButton {
 public:
  using AnalyticsButton::AnalyticsButton;

 private:
  // Climbs from the parent and stops at the nearest pop-up, so nested ones do not pile up in the
  // id. Outside a pop-up the id stays as it was given.
  void OnCreate() override {
    for (const Node* above = node().parent(); above; above = above->parent()) {
      if (above->Get<OverlayUIScreenBase>()) return SetAnalyticsId(above->name() + "/" + AnalyticsId());
    }
  }
};

template <typename T>
T& Tracked(T& button, std::string analytics_id) {
  button.node().template Add<ScreenAnalyticsButton>(std::move(analytics_id));
  return button;
}
template <typename T>
T& Tracked(T& button) {
  return Tracked(button, button.node().name());
}

// The node grows to the touch target in either direction where `size` is smaller, while the plate
// keeps `size`. A small button is thus easier to hit than it looks.
PlateButton& AddPlateButton(Node& parent, std::string name, Tone tone, Vec2 size, float radius, Spot spot) {
  return Tracked(AddNode(parent, std::move(name), glm::max(size, Vec2(theme::kTouchTarget)), spot)
                     .Add<PlateButton>(tone, size, radius));
}

Node& AddSwitchTrack(Node& line, bool is_on) {
  const Palette palette = theme::PaletteOf(is_on ? Tone::Go : Tone::Muted);
  // The knob and the word take opposite ends: On has its knob at +58 and its word at -42, Off the
  // reverse. The 96 knob overhangs the 200 by 88 track by 6 at its end and by 4 above and below.
  const float side = is_on ? 1 : -1;
  Node& track = AddNode(line, is_on ? "On" : "Off", kSwitchTrackSize, {-128, 0, anchor::kRight});
  track.Add<Image>().SetRadius(Image::kRound).SetGradient(palette.lip, palette.base);
  AddLayer(track, "Edge").Add<Image>(palette.edge).SetRadius(Image::kRound).SetRing(5);
  AddLabel(track, is_on ? "ON" : "OFF", {38, kWhite, palette.edge}, {-side * 42, 2});
  AddPlate(track, Tone::Cream, Vec2(kSwitchKnobSize), {.radius = Image::kRound, .lip = 9}, {side * 58, 0});
  return track;
}

}  // namespace

PlateButton::PlateButton(Tone tone, Vec2 size, float radius)
    : tone_(tone),
      plate_(AddPlate(node(), tone, size, {.radius = radius, .lip = size.y * kLipShare})),
      label_(AddFittedLabel(face(), "", theme::kHeading.Sized(size.y * kLetterShare),
                            size.x - 2 * size.y * kLabelMarginShare)) {
  Paint(SelectionState::Normal);
}

void PlateButton::SetTone(Tone tone) {
  tone_ = tone;
  // Paints for the current state, so a disabled button stays grey and takes the new tone once it
  // is enabled.
  Paint(selection_state());
}

void PlateButton::Redraw(SelectionState state, bool instant) {
  UIButton::Redraw(state, instant);
  Paint(state);
}

void PlateButton::Paint(SelectionState state) {
  // Grey replaces the tone for this painting alone; tone_ keeps the colour to return to.
  const Tone shown = state == SelectionState::Disabled ? Tone::Muted : tone_;
  plate_.SetTone(shown);
  plate_.SetPressed(state == SelectionState::Pressed);
  // Size and colour are read back from the label, so what a caller has set on it survives a
  // repaint; the outline and its shadow follow the tone.
  ApplyStyle(label_, {label_.font_size(), label_.color(), theme::PaletteOf(shown).edge});
}

PlateButton& AddButton(Node& parent, std::string name, std::string_view text, Tone tone, Vec2 size, Spot spot) {
  PlateButton& button = AddPlateButton(parent, std::move(name), tone, size, size.y * kCornerShare, spot);
  button.SetText(text);
  return button;
}

PlateButton& AddIconButton(Node& parent, std::string name, std::string_view art, Tone tone, float size, Spot spot) {
  PlateButton& button = AddButton(parent, std::move(name), "", tone, Vec2(size), spot);
  AddIcon(button.face(), art, size * kIconShare);
  return button;
}

PlateButton& AddRoundButton(Node& parent, std::string name, std::string_view art, Tone tone, float size, Spot spot) {
  PlateButton& button = AddPlateButton(parent, std::move(name), tone, Vec2(size), Image::kRound, spot);
  // The extra 0.8 keeps a square picture clear of the disc's rim: a 116 button gets an icon of
  // about 65.
  AddIcon(button.face(), art, size * kIconShare * 0.8f);
  return button;
}

PlateButton& AddCloseButton(Node& parent, Spot spot) {
  return AddRoundButton(parent, "Close", "icons/close", Tone::Stop, kCloseSize, spot);
}

Link AddLink(Node& parent, std::string name, std::string_view text, const TextStyle& style, Spot spot) {
  Node& node = AddNode(parent, std::move(name), {0, theme::kTouchTarget}, spot);
  Text& label = AddLabel(node, text, style);
  // Being a child of the label, anchored to both its lower corners, the line follows the width of
  // the text.
  Node& underline = label.node().AddChild("Underline").SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
  underline.SetSize(0, 4).Add<Image>(style.color.WithAlpha(0.45f)).SetRadius(Image::kRound);
  // The node began with no width. The row fits it to the label plus 32 at either side, which
  // widens the area to press, and leaves the height at the touch target.
  node.Add<Row>(LineOptions{.padding = {.left = kLinkMargin, .right = kLinkMargin}, .fit = true});
  return {Tracked(node.Add<UIButton>()), label};
}

AdvertButton AddAdvertButton(Node& parent, std::string name, std::string_view text, Vec2 size, Spot spot,
                             Action before_advert) {
  PlateButton& button = AddButton(parent, std::move(name), text, Tone::Gold, size, spot);
  // Added before the RVButton exists, and so ahead of any handler that it adds.
  if (before_advert) button.clicked.Add(std::move(before_advert));
  const float icon_size = size.y * kIconShare;
  // Room for the icon and a small gap comes off the label's left; moving the label by half of it
  // holds the right edge still. At 600 by 168, 127.68 is taken and the label becomes 411.84 wide,
  // centred at 63.84. The icon's centre lands at -210.96, its left edge where the label's used to
  // be.
  const float taken = icon_size + size.y * 0.06f;
  Node& label = button.label().node();
  label.SetSize(label.own_size() - Vec2(taken, 0)).SetPosition(taken / 2, label.position().y);

  // A button too narrow for words shows the icon alone.
  const float icon_x = std::min(0.0f, size.y * kLabelMarginShare + (icon_size - size.x) / 2);
  // The three icons share one spot, and the advert icon alone starts active.
  Node& icons = AddNode(button.face(), "Icons", Vec2(icon_size), {text.empty() ? 0 : icon_x, 0});
  Node& ad_icon = AddIcon(icons, "icons/rv", icon_size).node();
  Node& free_icon = AddIcon(icons, "icons/gift", icon_size).node().SetActive(false);
  Node& spinner = AddIcon(icons, "ui/spinner", icon_size * 1.05f).node().SetActive(false);
  return {button, button.node().Add<RVButton>(RVButton::Parts{&button, &ad_icon, &free_icon, &spinner})};
}

void Switch::Show(bool is_on) const {
  on.SetActive(is_on);
  off.SetActive(!is_on);
}

Switch AddSwitch(Node& parent, std::string name, std::string_view art, std::string_view caption, Spot spot) {
  Node& line = AddWell(parent, kSwitchLineSize, theme::kSand, spot).node().SetName(std::move(name));
  AddIcon(line, art, 88, {76, 0, anchor::kLeft});
  AddFittedLabel(line, caption, theme::kBody.Sized(56), 340, {316, 0, anchor::kLeft}).SetAlignment(anchor::kLeft);
  // The button sits on the whole line, so a press on the caption counts as well.
  const Switch made{Tracked(line.Add<UIButton>(UIButtonOptions{.scale_animation_power = 0.98f})),
                    AddSwitchTrack(line, true), AddSwitchTrack(line, false)};
  // Both tracks stand in the same place and are created active, so one has to be hidden before the
  // switch is handed out.
  made.Show(true);
  return made;
}

SideButton AddSideButton(Node& parent, std::string name, std::string_view art, Tone tone, Spot spot) {
  constexpr float kTile = 164;
  // Side buttons share names such as "Open", so their presses go by the feature's too: "DailyRewards/Open".
  std::string analytics_id = parent.name() + "/" + name;
  // `name` is moved from here, so the id has to be put together beforehand.
  PlateButton& button = Tracked(
      AddNode(parent, std::move(name), kSideButtonSize, spot).Add<PlateButton>(tone, Vec2(kTile), kTile * 0.27f),
      std::move(analytics_id));
  // Lifts the 164 tile by 20 to the top of the 204 node, leaving 40 below it for the pill.
  Node& tile = button.plate().node().SetPosition(0, (kSideButtonSize.y - kTile) / 2);
  Image& icon = AddIcon(button.face(), art, 128, {0, 4});
  // Hangs from the tile and not from its face: it moves with a pulse of the plate but does not
  // sink with a press. It overlaps the tile by 17 and reaches 37 below it, within the node.
  Node& pill = AddNode(tile, "Pill", {kSideButtonSize.x, 54}, {0, -10, anchor::kBottom});
  pill.Add<Image>(theme::kInk).SetRadius(Image::kRound).SetOutline(theme::PaletteOf(tone).light, 4);
  return {button, icon, pill, AddFittedLabel(pill, "", {35, kWhite}, kSideButtonSize.x - 28)};
}

}  // namespace brim::kit
