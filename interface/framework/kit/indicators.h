// Widgets that show an amount: pills, badges, bars and rewards.
#pragma once

#include "interface/framework/kit/basics.h"
#include "interface/framework/widgets/ui_notification_pin.h"

namespace brim::kit {

// A dark pill with an icon over its left end: a balance or a countdown.
struct Pill {
  Node& node;
  Image& icon;
  Text& label;
};
Pill AddPill(Node& parent, std::string_view art, std::string_view text, Vec2 size = {300, 76}, Spot spot = {});

inline constexpr Spot kBadgeCorner{-12, -12, anchor::kTopRight};

// A disc with a white rim, for a count, a "!" or a "+".
struct Badge {
  Node& node;
  Text& label;
};
Badge AddBadge(Node& parent, std::string_view text, Tone tone = Tone::Stop, float size = 68, Spot spot = kBadgeCorner);
// A green disc with a plus on it: there is more of this to be had.
Node& AddPlusBadge(Node& parent, float size = 68, Spot spot = kBadgeCorner);
// A badge that is hidden until its count is above 0.
UINotificationPin& AddPin(Node& parent, Spot spot = kBadgeCorner);

// A small slanted sticker: "BEST VALUE", "x2".
Badge AddTag(Node& parent, std::string_view text, Tone tone = Tone::Stop, Spot spot = {});

// The empty part of a bar: dark like a groove, or pale, which reads better as empty on a bright tile.
enum class Track { Dark, Pale };

class ProgressBar : public Component {
 public:
  ProgressBar(Tone tone, float height, Track track = Track::Dark);

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  // Over the middle of the bar; empty until set.
  Text& label() const { return label_; }

 private:
  float value_ = 0;
  Node& fill_;
  Text& label_;
};
ProgressBar& AddProgressBar(Node& parent, Vec2 size, Tone tone = Tone::Go, Spot spot = {}, Track track = Track::Dark);

// A picture with its amount over its foot. Put several into a row, with AddPlusSign between them if they add up.
struct RewardItem {
  Node& node;
  Image& icon;
  Text& amount;

  void Show(const Sprite& sprite, std::string_view amount_text) const;
};
RewardItem AddRewardItem(Node& parent, const Sprite& sprite, std::string_view amount, float size = 180, Spot spot = {});
Image& AddPlusSign(Node& parent, float size = 76, Spot spot = {});

// Where a bubble's tail points: down from below it, or left from its left side.
enum class BubbleTail { Down, Left };
// A cream speech bubble that grows around a row of children; its tail's tip is on the spot.
Node& AddBubble(Node& parent, Spot spot = {}, BubbleTail tail = BubbleTail::Down);

}  // namespace brim::kit
