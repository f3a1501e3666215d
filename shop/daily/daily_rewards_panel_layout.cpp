/*
 * Builds the node tree of the pop-up and returns references to the parts that change later. Each
 * card gets its reward, its controls and either the "FREE" word or a streak mark. No state is kept
 * here: the panel builds the layout once in its constructor and hands each set of parts to a slot
 * component, which then sets pictures, texts and visibility.
 */
#include "shop/daily/daily_rewards_panel_layout.h"

#include <fmt/format.h>

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {
namespace {

constexpr Vec2 kCardSize{820, 188};
constexpr Vec2 kControlSize{300, 128};
constexpr float kIconSize = 136;
constexpr float kCircleSize = 58;
constexpr float kLineWidth = 14;
// Shared by the ladder's column and the streak line's length; if the two differed, the lines would
// miss the next mark.
constexpr float kCardSpacing = 22;
// Where, from the card's left, the streak mark and the reward stand.
constexpr float kStreakX = 54;
constexpr float kIconX = 176;
constexpr float kAmountX = 262;
constexpr float kControlX = -178;

// The line is 188 + 22 = 210 long, the step from one card's centre to the next, and sits 105
// lower, so it runs from this circle's centre to that of the card below.
DailyRewardsStreakParts AddStreak(Node& card) {
  Node& mark = kit::AddNode(card, "Streak", Vec2(kCircleSize), {kStreakX, 0, anchor::kLeft});
  // Down to the next card's mark, behind the circle.
  Image& line =
      kit::AddNode(mark, "Line", {kLineWidth, kCardSize.y + kCardSpacing}, {0, -(kCardSize.y + kCardSpacing) / 2})
          .Add<Image>(kWhite)
          .SetRadius(kLineWidth / 2);
  Image& circle = mark.Add<Image>(kWhite).SetRadius(Image::kRound).SetOutline(kWhite, 6);
  Image& icon = kit::AddIcon(mark, "icons/check", kCircleSize * 0.8f);
  return {circle, line, icon};
}

// A plate that shows a state and takes no press.
struct Marker {
  // The node is what the slot shows or hides; the row takes further content, such as the countdown
  // text.
  Node& node;
  Node& row;
};
Marker AddMarker(Node& card, std::string name, std::string_view art, std::string_view text, Tone tone) {
  kit::Plate& plate = kit::AddPlate(card, tone, kControlSize, {.radius = 40, .lip = 8, .glossy = false},
                                    {kControlX, 0, anchor::kRight});
  plate.node().SetName(std::move(name));
  Node& row = kit::AddRow(plate.face(), 10);
  if (!art.empty()) kit::AddIcon(row, art, 68);
  if (!text.empty()) kit::AddLabel(row, text, theme::kNumber.Sized(46).Outlined(theme::PaletteOf(tone).edge));
  return {plate.node(), row};
}

DailyRewardsSlotParts AddSlot(Node& ladder, int index) {
  const bool is_free = index == 0;
  kit::Plate& card = kit::AddCard(ladder, is_free ? Tone::Go : Tone::Cream, kCardSize);
  Node& node = card.node().SetName(fmt::format("Slot{}", index + 1));
  Node& face = card.face();
  if (is_free) {
    kit::AddLabel(face, "FREE", theme::kNumber.Sized(40).Outlined(theme::PaletteOf(Tone::Go).edge),
                  {kStreakX, 0, anchor::kLeft})
        .node()
        .SetAngle(90);
  }
  std::optional<DailyRewardsStreakParts> streak;
  // Emplaced because a struct with reference members cannot be assigned.
  if (!is_free) streak.emplace(AddStreak(face));
  Image& icon = kit::AddIcon(face, "icons/coins_1", kIconSize, {kIconX, 0, anchor::kLeft});
  const TextStyle& amount_style = is_free ? theme::kHeading.Sized(64) : theme::kBody.Sized(60);
  Text& amount = kit::AddLabel(face, "", amount_style, {kAmountX, 0, anchor::kLeft});
  amount.SetAlignment({0, 0.5f});
  // With the pivot at its left edge the text grows to the right from kAmountX, however long the
  // amount is.
  amount.node().SetPivot({0, 0.5f});

  // All five controls stand on this one spot; DailyRewards_Slot::UpdateVisuals leaves active the
  // one that fits the state.
  const kit::Spot control_spot{kControlX, 0, anchor::kRight};
  kit::PlateButton& claim = kit::AddButton(face, "Claim", "Claim", Tone::Neutral, kControlSize, control_spot);
  claim.plate().node().Add<kit::Pulse>();
  const kit::AdvertButton watch = kit::AddAdvertButton(face, "Watch", "Watch", kControlSize, control_spot);
  const Marker locked = AddMarker(face, "Locked", "icons/lock", "", Tone::Muted);
  const Marker timer = AddMarker(face, "Timer", "icons/clock", "", Tone::Night);
  Text& timer_text = kit::AddLabel(timer.row, "00:00:00", theme::kNumber.Sized(42));
  const Marker claimed = AddMarker(face, "Claimed", "icons/check", "Taken", Tone::Go);
  // The order must follow the fields of DailyRewardsSlotParts. The locked, timer and claimed nodes
  // share one type, so a swap among them would still compile.
  return {node, icon, amount, claim, watch, locked.node, timer.node, claimed.node, timer_text, streak};
}

}  // namespace

DailyRewardsLayout BuildDailyRewardsLayout(OverlayUIScreenBase& screen) {
  const kit::Popup popup = kit::AddPopup(screen, "Daily Rewards", {.ribbon = Tone::Go, .spacing = kCardSpacing});
  kit::AddParagraph(popup.body, "A free gift every hour, and more for watching adverts.", theme::kBody.Sized(44),
                    kCardSize.x);
  Node& ladder = kit::AddColumn(popup.body, kCardSpacing).SetName("Ladder");
  DailyRewardsLayout layout;
  // The position in this list becomes the slot's index, so the free card must be built first.
  for (int i = 0; i < kDailyRewardsSlotCount; ++i) layout.slots.push_back(AddSlot(ladder, i));
  return layout;
}

}  // namespace brim
