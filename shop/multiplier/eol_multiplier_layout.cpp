/*
 * Draws the multiplier dial and the two buttons beneath it. SetMultipliers splits the track into
 * equal zones, PointAt moves the needle and returns the zone beneath it, and Highlight enlarges
 * that zone. SetMultipliers must come first, because the other two work on the zones it makes. The
 * amounts on the buttons are filled in later through the layout's two Show methods.
 */
#include "shop/multiplier/eol_multiplier_layout.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "interface/framework/kit/kit.h"

namespace brim {
namespace {

constexpr Vec2 kDialSize{780, 156};
constexpr Vec2 kTrackSize{744, 116};
constexpr float kZoneGap = 8;
// The needle turns this far inside the track's ends.
constexpr float kNeedleInset = 24;
constexpr float kHighlightScale = 1.14f;
// From the lowest multiplier to the highest.
constexpr std::array kHeat{Tone::Neutral, Tone::Go, Tone::Event, Tone::Stop};

// Ranks a multiplier by how many are strictly lower, so equal ones share a tone. For 2, 3, 4, 3, 2
// the counts are 0, 2, 4, 2, 0, and times 4 over 5 they give tones 0, 1, 3, 1, 0. The count
// excludes the multiplier itself, so the index stays below the number of tones.
Tone HeatOf(float multiplier, std::span<const float> all) {
  const auto lower = std::ranges::count_if(all, [=](float other) { return other < multiplier; });
  return kHeat[static_cast<std::size_t>(lower) * kHeat.size() / all.size()];
}

Node& AddTrack(Node& dial) {
  return kit::AddNode(kit::AddPlate(dial, Tone::Night, kDialSize, {.radius = 48, .lip = 10, .glossy = false}).face(),
                      "Track", kTrackSize);
}

}  // namespace

MultiplierDial::MultiplierDial()
    : track_(AddTrack(node())), needle_(kit::AddIcon(node(), "icons/needle", 100, {0, -84}).node()) {}

void MultiplierDial::SetMultipliers(std::span<const float> multipliers) {
  track_.DestroyChildren();
  // The pointers refer to the children just destroyed, so they must go too.
  zones_.clear();
  // The list must not be empty. Five multipliers give zones 148.8 wide, the first centred at 74.4
  // from the left.
  const float width = kTrackSize.x / static_cast<float>(multipliers.size());
  for (std::size_t i = 0; i < multipliers.size(); ++i) {
    const Tone tone = HeatOf(multipliers[i], multipliers);
    kit::Plate& zone = kit::AddPlate(track_, tone, {width - kZoneGap, kTrackSize.y}, {.radius = 32, .lip = 10},
                                     {(static_cast<float>(i) + 0.5f) * width, 0, anchor::kLeft});
    kit::AddFittedLabel(zone.face(), fmt::format("x{0}", multipliers[i]), {60, kWhite, theme::PaletteOf(tone).edge},
                        width * 0.76f, {0, 4});
    zones_.push_back(&zone.node());
  }
}

// Takes 0 to 1 from left to right. With five zones, 0 puts the needle at 24 and gives 0.16, zone
// 0; 1 puts it at 720 and gives 4.84, zone 4. Without the inset, 1 would give 5, one past the last
// zone.
int MultiplierDial::PointAt(float across) const {
  const float from_left = Lerp(kNeedleInset, kTrackSize.x - kNeedleInset, across);
  needle_.SetPosition(from_left - kTrackSize.x / 2, needle_.position().y);
  return static_cast<int>(from_left / kTrackSize.x * static_cast<float>(zones_.size()));
}

void MultiplierDial::Highlight(int zone) const {
  for (Node* other : zones_) other->SetScale(1);
  // The new sibling order lets the enlarged zone overlap its neighbours. zones_ keeps its
  // left-to-right order, so the indices from PointAt stay valid.
  zones_[zone]->SetScale(kHighlightScale).SetSiblingIndex(static_cast<int>(zones_.size()));
}

void EolMultiplierLayout::ShowMultipliedReward(int coins) const {
  rv_button_button.SetText(fmt::format("Claim <sprite=0> {}", coins));
}

void EolMultiplierLayout::ShowDefaultReward(int coins) const {
  default_button.SetText(fmt::format("Take <sprite=0> {}", coins));
}

// The action given here runs on the press; what follows the advert is set separately by the caller
// on rv_button.
EolMultiplierLayout BuildEolMultiplierLayout(Node& parent, Action on_click_rv) {
  auto& dial = kit::AddNode(parent, "Dial", kDialSize, {0, 200}).Add<MultiplierDial>();
  const kit::AdvertButton multiply =
      kit::AddAdvertButton(parent, "Multiply", "Claim", {640, 168}, {0, -36}, std::move(on_click_rv));
  multiply.button.face().Add<kit::Shine>();
  return {dial, multiply.advert, multiply.button,
          kit::AddButton(parent, "TakePlain", "", Tone::Neutral, {420, 124}, {0, -212})};
}

}  // namespace brim
