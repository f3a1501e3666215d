/*
 * Builds one participant's row and keeps it in step with the race data. UIClassicRaceTrack passes
 * the data to the name card and the reward bubbles, and leaves the lane to the styler, which
 * either sets it at once or runs the racer there with a tween. Whether the score has reached the
 * maximum decides which half of the lane's parts is active: racer and medal before, prize and its
 * buttons after. The builder at the end creates the nodes first, because both components hold
 * references to them.
 */
#include "races/classic/ui_classic_race_track.h"

#include <algorithm>

#include "interface/framework/kit/kit.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_player_info.h"
#include "shop/rewards/rewards_list_view.h"

namespace brim {
namespace {

// Limits the medal, the claim button and the prize info button. The prize icon follows the length
// of kClassicRacePrizes instead, so the two must be changed together.
constexpr int kRewardedPlaces = 3;
constexpr float kTrackHeight = 150;
constexpr float kCardWidth = 400;
constexpr float kFinishWidth = 190;
constexpr float kRacerSize = 104;
constexpr float kMedalSize = 88;
constexpr float kPrizeSize = 100;
constexpr Color kLaneColor = Color::Hex(0xf3dfb4);
constexpr Color kRopeColor = Color::Hex(0xc9a46a);

// The share of the run that is done: 3 of 12 gives 0.25 and 15 of 12 is held at 1. A maximum of
// zero or less gives 0 instead of a division by zero.
float Progress(int value, int max_value) {
  return max_value > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max_value), 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void UIClassicRaceTrackRaceStyler::Display(const ClassicRaceTrackUIData& data) const {
  Display(data.player_data.score, data.max_score, data.position, data.is_local_player, data.is_reward_claimed);
}

void UIClassicRaceTrackRaceStyler::Display(int score, int max_score, int position, bool is_local_player,
                                           bool is_reward_claimed) const {
  // Reaching the maximum is enough, so a score of 12 out of 12 hides the racer and shows the
  // prize. A maximum of 0 counts as finished from the start.
  const bool has_finished = score >= max_score;
  parts_.racing_item.SetActive(!has_finished);
  if (!has_finished) SetRacingItemPosition(score, max_score);
  parts_.player_representation.SetSprite(Sprite(is_local_player ? kClassicRacePlayerRacer : kClassicRaceOpponentRacer));
  parts_.score_label.SetText(std::to_string(score));
  // At most one medal is lit. The index is compared as an int, so a position of -1 matches none
  // and all of them go dark.
  for (std::size_t index = 0; index < parts_.medal_icons.size(); ++index) {
    parts_.medal_icons[index]->SetActive(static_cast<int>(index) == position);
  }
  const bool has_prize = position >= 0 && position < std::ssize(kClassicRacePrizes);
  parts_.prize_icon.node().SetActive(has_prize);
  if (has_prize) parts_.prize_icon.SetSprite(Sprite(kClassicRacePrizes[static_cast<std::size_t>(position)]));

  const bool is_rewarded_place = position >= 0 && position < kRewardedPlaces;
  parts_.finish_line_medal_icons_container.SetActive(!has_finished && is_rewarded_place);
  parts_.prize_container.SetActive(has_finished);
  // The two buttons exclude each other. A finished local player in position 1 with an unclaimed
  // reward gets the claim button; an opponent there, or the same player after claiming, gets the
  // info button. In position 3 or beyond neither is shown.
  const bool can_claim = is_local_player && !is_reward_claimed;
  parts_.claim_button.node().SetActive(has_finished && can_claim && is_rewarded_place);
  parts_.prize_info_button.node().SetActive(has_finished && !can_claim && is_rewarded_place);
}

// Moves the anchor, not the offset, so progress is a fraction of the parent's width and holds for
// any track width. The vertical anchor is kept.
void UIClassicRaceTrackRaceStyler::SetRacingItemPosition(int value, int max_value) const {
  parts_.racing_item.SetAnchor({Progress(value, max_value), parts_.racing_item.anchor_min().y});
}

void UIClassicRaceTrackRaceStyler::DisplayWithAnimation(const ClassicRaceTrackUIData& data, int previous_score,
                                                        Action on_complete) {
  if (current_animation_.IsActive()) {
    LogWarning("{}Starting animation while another is in progress could cause problems.",
               ClassicRaceManager::DEBUG_PREFIX);
    current_animation_.Kill();
  }
  // Sets the row to the old score first, which gives the tween its starting anchor.
  Display(previous_score, data.max_score, data.position, data.is_local_player, data.is_reward_claimed);
  // Display hides the racer when the old score had already reached the maximum, so it is switched
  // on again for the run.
  parts_.racing_item.SetActive(true);
  Node& item = parts_.racing_item;
  const float height = item.anchor_min().y;
  // The completion callback owns copies of the data and the action, because the caller's
  // references may be gone when the tween ends a second later.
  current_animation_ =
      tween::Float(*this, item.anchor_min().x, Progress(data.player_data.score, data.max_score), kAnimationSeconds,
                   [&item, height](float x) {
                     item.SetAnchor({x, height});
                   })
          .OnComplete([this, data, on_complete = std::move(on_complete)] {
            // The racer gives way to the prize here, if the new score finishes the race. The
            // handle is cleared before the action runs, so an action that starts another animation
            // neither meets the old one nor has its new handle wiped.
            Display(data);
            current_animation_ = {};
            Invoke(on_complete);
          });
}

// The final Display and the caller's action both hang on completion, so after a stop the row stays
// as the tween left it until Display is called.
void UIClassicRaceTrackRaceStyler::StopAnimation() {
  current_animation_.Kill();
  current_animation_ = {};
}

UIClassicRaceTrack::UIClassicRaceTrack(UIClassicRacePlayerInfo& player_view, UIClassicRaceTrackRaceStyler& track_styler,
                                       std::vector<RewardsListView*> bubbles, Node& particles_position)
    : player_view_(player_view),
      track_styler_(track_styler),
      bubbles_(std::move(bubbles)),
      particles_position_(particles_position) {
  // A click on the claim button is passed on as the track's own signal; claiming itself is left to
  // whoever listens.
  track_styler_.parts().claim_button.clicked.Add([this] { ClaimButtonClicked(); });
  track_styler_.parts().prize_info_button.clicked.Add([this] {
    for (RewardsListView* bubble : bubbles_) bubble->Show();
  });
}

void UIClassicRaceTrack::SetBubbleRewards(int position) const {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  // Without a manager the bubbles keep the rewards they had.
  if (!manager) return;
  const std::vector<RewardInfos> rewards = manager->GetRewardsForRank(position);
  for (RewardsListView* bubble : bubbles_) bubble->SetRewards(rewards);
}

void UIClassicRaceTrack::Display(const ClassicRaceTrackUIData& data) const {
  player_view_.Display(data.player_data, data.max_score);
  track_styler_.Display(data);
  SetBubbleRewards(data.position);
}

void UIClassicRaceTrack::DisplayWithAnimation(const ClassicRaceTrackUIData& data, int previous_score,
                                              Action on_complete) {
  player_view_.Display(data.player_data, data.max_score);
  SetBubbleRewards(data.position);
  // An unchanged score needs no run. The action is then invoked before this method returns, so
  // callers must be ready for it to come at once.
  if (previous_score == data.player_data.score) {
    track_styler_.Display(data);
    return Invoke(on_complete);
  }
  track_styler_.DisplayWithAnimation(data, previous_score, std::move(on_complete));
}

UIClassicRaceTrack& AddClassicRaceTrack(Node& parent, float width) {
  Node& track = kit::AddNode(parent, "Track", {width, kTrackHeight});
  UIClassicRacePlayerInfo& card = AddClassicRacePlayerInfo(track, {kCardWidth, 112}, true);
  card.node().SetPosition(kCardWidth / 2, 0).SetAnchor(anchor::kLeft);

  // With a width of 900 this leaves 900 - 400 - 20 = 480 for the lane.
  const float lane_width = width - kCardWidth - 20;
  Node& lane = kit::AddNode(track, "Lane", {lane_width, 96}, {-lane_width / 2, 0, anchor::kRight});
  lane.Add<Image>(kLaneColor).SetRadius(Image::kRound).SetOutline(kRopeColor, 4);
  Node& rope = kit::AddNode(track, "Rope", {width - 80, 6}, {0, 0, anchor::kBottom});
  rope.Add<Image>(kRopeColor).SetRadius(Image::kRound);

  // The racer runs between the lane's start and the finish line.
  const float run_width = lane_width - kFinishWidth;
  // The run is shorter than its stretch by one racer, half at each end, so the racer stays inside
  // it. For a lane of 480 the stretch is 290 and the run 186, starting at 52: the racer's centre
  // goes from 52 to 238, and its right edge stops at 290, where the finish begins.
  Node& run = kit::AddNode(lane, "Run", {run_width - kRacerSize, 1},
                           {kRacerSize / 2 + (run_width - kRacerSize) / 2, 0, anchor::kLeft});
  Node& racing_item = kit::AddNode(run, "Racer", Vec2(kRacerSize)).SetAnchor(anchor::kLeft);
  Image& racer = kit::AddIcon(racing_item, kClassicRaceOpponentRacer, kRacerSize);
  Node& score_container = kit::AddNode(racing_item, "Score", {56, 56}, {30, -30});
  score_container.Add<Image>(theme::kInk).SetRadius(Image::kRound).SetOutline(kWhite, 4);
  Text& score = kit::AddLabel(score_container, "", theme::kNumber.Sized(32));

  Node& finish = kit::AddNode(lane, "Finish", {kFinishWidth, 96}, {-kFinishWidth / 2, 0, anchor::kRight});
  kit::AddIcon(finish, kClassicRaceFinishLine, 110, {-kFinishWidth / 2 + 24, 0});
  Node& medals = kit::AddNode(finish, "Medals", Vec2(kMedalSize), {30, 0});
  std::vector<Node*> medal_icons;
  medal_icons.reserve(kClassicRaceMedals.size());
  // The medals lie on top of each other, and their index in this list is the position that the
  // styler compares, so the art must be listed from first place on.
  for (std::string_view art : kClassicRaceMedals) medal_icons.push_back(&kit::AddIcon(medals, art, kMedalSize).node());

  Node& prize = kit::AddNode(finish, "Prize", {kFinishWidth, 96}, {});
  // Past the finish line the prize; the claim takes the racer's place before it, which is empty by then.
  Image& prize_icon = kit::AddIcon(prize, kClassicRacePrizes[0], kPrizeSize, {30, 0});
  kit::PlateButton& info = kit::AddRoundButton(prize, "PrizeInfo", "icons/info", Tone::Neutral, 64, {80, 26});
  kit::PlateButton& claim = kit::AddButton(prize, "Claim", "Claim", Tone::Go, {170, 84}, {-190, 0});
  claim.plate().node().Add<kit::Pulse>(0.08f);
  RewardsListView& bubble = AddRewardsBubble(prize_icon.node(), BubbleSide::Above, {0, 0, anchor::kTop});

  // Filled in the order of the fields of Parts. Several neighbours have the same type, such as
  // info and claim, so a swap would compile. The medal list is moved away here and must not be
  // used afterwards.
  auto& styler = track.Add<UIClassicRaceTrackRaceStyler>(
      UIClassicRaceTrackRaceStyler::Parts{racing_item, racer, score_container, score, medals, std::move(medal_icons),
                                          prize, prize_icon, info, claim, rope});
  return track.Add<UIClassicRaceTrack>(card, styler, std::vector<RewardsListView*>{&bubble}, racing_item);
}

}  // namespace brim
