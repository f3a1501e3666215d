/*
 * Builds the node tree of a race's home button and switches it between its looks.
 * BuildRaceButtonLayout creates the parts once and returns references to them; the Show methods
 * then only toggle, tint and relabel those parts. The lock, the badge, the gain label and the
 * pill's "Claim" and "Finished" start hidden, so the owner has to choose a state after building.
 */
#include "races/shared/race_button_layout.h"

#include "interface/framework/kit/kit.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

constexpr float kIconSize = 122;
constexpr kit::Spot kIconSpot{0, 18};
// Toward the middle of the screen: the races stand in the home page's left column.
constexpr kit::Spot kSourceSpot{210, 0};
constexpr Color kLockedTint = Color::Hex(0xb9b3cf, 0.7f);

Node& AddPillWord(Node& pill, std::string_view word, Tone tone) {
  const Palette palette = theme::PaletteOf(tone);
  Node& node = kit::AddLayer(pill, std::string(word));
  node.Add<Image>(palette.base).SetRadius(Image::kRound).SetOutline(palette.edge, 4);
  kit::AddLabel(node, word, {36, kWhite, palette.edge}, {0, 2});
  return node.SetActive(false);
}

ParticleStyle LandingBurst() {
  return {.sprite = Sprite("fx/star"),
          .colors = {theme::kGold, kWhite},
          .burst = 9,
          .life = {0.35f, 0.55f},
          .radius = 30,
          .speed = {450, 750},
          .drag = 6,
          .size = {30, 50},
          .end_size = 0.3f,
          .spin = 240};
}

}  // namespace

// Sets all three on each call, so exactly one is active whatever was shown before.
void RaceButtonLayout::ShowLabel(RaceButtonLabel label) const {
  time_left_label.node().SetActive(label == RaceButtonLabel::TimeLeft);
  claim_label.SetActive(label == RaceButtonLabel::Claim);
  finished_label.SetActive(label == RaceButtonLabel::Finished);
}

void RaceButtonLayout::ShowLocked(int level_appearance) const {
  button.SetInteractable(false);
  icon.SetColor(kLockedTint);
  lock.SetActive(true);
  level_lock_label.SetText(std::to_string(level_appearance));
  ShowLabel(RaceButtonLabel::TimeLeft);
  badge.node.SetActive(false);
  // A value of 0 empties the bar whatever the thresholds are, and also stops a bar tween still
  // running from an earlier score.
  animator.SetValue(0);
  progress_bar.SetActive(true);
}

// Undoes only the interaction, the tint and the lock. The pill, the badge and the bar stay as
// ShowLocked left them until the owner sets them.
void RaceButtonLayout::ShowUnlocked() const {
  button.SetInteractable(true);
  icon.SetColor(kWhite);
  lock.SetActive(false);
}

RaceButtonLayout BuildRaceButtonLayout(Node& slot, std::string name, std::string_view art, std::string_view point_art) {
  const kit::SideButton side = kit::AddSideButton(slot, std::move(name), art, Tone::Event);
  Node& tile = side.button.plate().node();
  side.icon.node().SetSize(Vec2(kIconSize)).SetPosition(kIconSpot.x, kIconSpot.y);
  // On the bright tile a pale groove reads as a bar still to fill, where a dark one would read as a hole.
  kit::ProgressBar& bar = kit::AddProgressBar(tile, {148, 34}, Tone::Go, {0, 31, anchor::kBottom}, kit::Track::Pale);

  Node& claim = AddPillWord(side.pill, "Claim", Tone::Go);
  claim.Add<kit::Pulse>(0.08f);
  Node& finished = AddPillWord(side.pill, "Finished", Tone::Frame);

  Node& lock = kit::AddIcon(tile, "icons/lock", 112, {0, 22}).node().SetActive(false);
  // A child of the lock, so the number appears and disappears with it.
  Text& level = kit::AddFittedLabel(lock, "", theme::kNumber.Sized(52), 90, {0, -16});
  const kit::Badge badge = kit::AddBadge(tile, "", Tone::Stop, 64, {10, -10, anchor::kTopLeft});
  badge.node.SetActive(false);

  Node& flights = kit::AddNode(slot, "Flights", {}, {0, 30});
  Node& source = kit::AddNode(flights, "Source", {}, kSourceSpot);
  // The icons turn to this angle of -20 as they fly, and the burst is emitted from this node.
  Node& target = kit::AddNode(flights, "Target", {}).SetAngle(-20);
  // Level with the source, which sits at 210, 30 in the slot once the offset of "Flights" is
  // added; the label is 115 further along, at 325, 30.
  Text& quantity = kit::AddLabel(slot, "", theme::kHeading, {kSourceSpot.x + 115, 30});
  quantity.node().SetActive(false);
  auto& animator = slot.Add<MetaButtonAnimation>(MetaButtonAnimation::Parts{
      bar, side.icon.node(), quantity, source, target, target.Add<ParticleImage>(LandingBurst()), Sprite(point_art)});
  // Filled by position, so the order must match the struct's members. The claim, finished and lock
  // nodes share one type, and swapping them would still compile.
  return {side.button, side.icon, bar.node(), side.label, claim, finished, lock, level, badge, animator};
}

}  // namespace brim
