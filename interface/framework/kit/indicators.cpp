/*
 * Builds the small widgets that show amounts, each as a node under the caller's parent with
 * images, icons and labels hung on it. The functions hand back references to the parts a caller
 * may change later, so an update goes straight to the icon, label or bar. Nearly all inner
 * measures are fractions of the given size, worked out once while building. The plus badge and the
 * pin are built on the plain badge, and a progress bar keeps the fill it gets from a local helper
 * and moves only its anchors.
 */
#include "interface/framework/kit/indicators.h"

#include <algorithm>

namespace brim::kit {
namespace {

constexpr Color kPillColor = Color::Hex(0x2a1a80, 0.85f);
constexpr float kBarRim = 8;
constexpr float kBubbleTail = 30;

// The fill is never narrower than it is tall, so that its ends stay round: it starts in a track that is shorter by one
// height and is that much wider than its share of it.
Node& AddBarFill(Node& bar, Tone tone, float height, Track track) {
  const Color groove = track == Track::Pale ? theme::kCream : theme::PaletteOf(Tone::Night).base;
  bar.Add<Image>(groove).SetRadius(Image::kRound).SetOutline(theme::kInk, 5);
  const Palette palette = theme::PaletteOf(tone);
  // In a bar of 400 by 60 the track is 340 wide. The fill is 340 * value + 44 wide: 214 at a half
  // and 384 when full, which leaves the rim of 8 at both ends.
  Node& fill = AddLayer(bar, "Track", {height / 2, kBarRim, height / 2, kBarRim}).AddChild("Fill");
  fill.SetSize(height - 2 * kBarRim, 0).Add<Image>().SetRadius(Image::kRound).SetGradient(palette.light, palette.base);
  // The bottom inset takes 60% of the fill's height, which keeps the shine in the upper part.
  AddLayer(fill, "Gloss", {height * 0.18f, height * 0.08f, height * 0.18f, (height - 2 * kBarRim) * 0.6f})
      .Add<Image>(kWhite.WithAlpha(0.4f))
      .SetRadius(Image::kRound);
  return fill;
}

}  // namespace

Pill AddPill(Node& parent, std::string_view art, std::string_view text, Vec2 size, Spot spot) {
  Node& node = AddNode(parent, "Pill", size, spot);
  AddLayer(node, "Back", {.left = size.y * 0.3f})
      .Add<Image>(kPillColor)
      .SetRadius(Image::kRound)
      .SetOutline(kWhite.WithAlpha(0.28f), 4);
  Image& icon = AddIcon(node, art, size.y * 1.36f, {size.y * 0.5f, 0, anchor::kLeft});
  // The label gets what the icon leaves free. At 300 by 76 that is 300 - 95 - 22.8 = 182.2, and
  // the shift of 36.1 centres it in that room instead of in the whole pill.
  const float left = size.y * 1.25f;
  const float right = size.y * 0.3f;
  return {
      node, icon,
      AddFittedLabel(node, text, theme::kNumber.Sized(size.y * 0.64f), size.x - left - right, {(left - right) / 2, 2})};
}

Badge AddBadge(Node& parent, std::string_view text, Tone tone, float size, Spot spot) {
  const Palette palette = theme::PaletteOf(tone);
  Node& node = AddNode(parent, "Badge", Vec2(size), spot);
  node.Add<Image>(kWhite).SetRadius(Image::kRound).SetShadow(palette.edge, {0, -size * 0.06f});
  // The rim grows with the badge up to a size of 150 and stays at 12 beyond it; at 68 it is 5.44.
  AddLayer(node, "Disc", Insets::All(std::min(size * 0.08f, 12.0f)))
      .Add<Image>()
      .SetRadius(Image::kRound)
      .SetGradient(palette.light, palette.base);
  return {node, AddFittedLabel(node, text, {size * 0.58f, kWhite, palette.edge}, size * 0.72f, {0, size * 0.03f})};
}

// The badge's own label stays empty, and the plus is an icon laid on the same node.
Node& AddPlusBadge(Node& parent, float size, Spot spot) {
  Node& badge = AddBadge(parent, "", Tone::Go, size, spot).node;
  AddPlusSign(badge, size * 0.62f);
  return badge;
}

UINotificationPin& AddPin(Node& parent, Spot spot) {
  const Badge badge = AddBadge(parent, "", Tone::Stop, 68, spot);
  // The pin works on the badge's node and writes to its label, so the two must stay together. The
  // count of 0 gives it a defined state before the caller sees it.
  UINotificationPin& pin = badge.node.Add<UINotificationPin>(badge.label);
  pin.SetCount(0);
  return pin;
}

Badge AddTag(Node& parent, std::string_view text, Tone tone, Spot spot) {
  const Palette palette = theme::PaletteOf(tone);
  // The width starts at 0 and comes from the fitted row: the label plus 24 on either side. The
  // height stays 62.
  Node& node = AddNode(parent, "Tag", {0, 62}, spot).SetAngle(6);
  node.Add<Image>(palette.base).SetRadius(20).SetOutline(kWhite, 5).SetShadow(palette.edge, {0, -5});
  node.Add<Row>(LineOptions{.padding = {.left = 24, .right = 24, .bottom = 4}, .fit = true});
  return {node, AddLabel(node, text, {36, kWhite, palette.edge})};
}

// Members are initialised in the order of their declaration, so the fill joins the bar before the
// label does. Swapping the two fields in the class would swap the children.
ProgressBar::ProgressBar(Tone tone, float height, Track track)
    : fill_(AddBarFill(node(), tone, height, track)),
      label_(AddLabel(node(), "", theme::kNumber.Sized(height * 0.64f), {0, 2})) {
  SetValue(0);
}

void ProgressBar::SetValue(float value) {
  value_ = Clamp01(value);
  // At 0 the fill would still be as wide as it is tall and show as a dot, so it is switched off.
  fill_.SetAnchors({0, 0}, {value_, 1}).SetActive(value_ > 0);
}

// The height is passed on because the fill and the letters are sized from it once; changing the
// node's height later does not adapt them.
ProgressBar& AddProgressBar(Node& parent, Vec2 size, Tone tone, Spot spot, Track track) {
  return AddNode(parent, "Progress", size, spot).Add<ProgressBar>(tone, size.y, track);
}

void RewardItem::Show(const Sprite& sprite, std::string_view amount_text) const {
  icon.SetSprite(sprite);
  amount.SetText(amount_text);
}

RewardItem AddRewardItem(Node& parent, const Sprite& sprite, std::string_view amount, float size, Spot spot) {
  Node& node = AddNode(parent, "Reward", Vec2(size), spot);
  // Below a size of 150 the letters stop shrinking: 180 gives 50.4, while 120 gives 42 and not
  // 33.6.
  const float letters = std::max(size * 0.28f, 42.0f);
  return {node, AddIcon(node, sprite, size * 0.84f, {0, size * 0.08f}),
          AddFittedLabel(node, amount, theme::kNumber.Sized(letters), size, {0, letters * 0.5f, anchor::kBottom})};
}

Image& AddPlusSign(Node& parent, float size, Spot spot) { return AddIcon(parent, "icons/plus", size, spot); }

Node& AddBubble(Node& parent, Spot spot, BubbleTail tail) {
  const bool is_left = tail == BubbleTail::Left;
  (is_left ? spot.x : spot.y) += kBubbleTail;
  // With the pivot on the tail's side, the box grows away from the spot as its row gets wider or
  // taller.
  Node& bubble = AddNode(parent, "Bubble", {}, spot).SetPivot(is_left ? anchor::kLeft : anchor::kBottom);
  bubble.Add<Image>(theme::kCream).SetRadius(40).SetOutline(theme::kInk, 6);
  bubble.Add<Row>(LineOptions{.spacing = 12, .padding = {32, 22, 32, 26}, .fit = true, .fit_across = true});
  const Spot tail_spot =
      is_left ? Spot{-kBubbleTail + 6, 0, anchor::kLeft} : Spot{0, -kBubbleTail + 6, anchor::kBottom};
  Node& tip = AddIcon(bubble, "ui/bubble_tail", 64, tail_spot).node();
  // Without this the row would give the tail a place among the caller's children.
  tip.Add<IgnoreLayout>();
  // The art points down.
  if (is_left) tip.SetAngle(-90);
  return bubble;
}

}  // namespace brim::kit
