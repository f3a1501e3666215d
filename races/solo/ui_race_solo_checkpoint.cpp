/*
 * Runs one checkpoint of the race screen: its chest, claim button, reward bubbles and marker. The
 * screen calls SetSettings, then sets the points and the claimed flag, then calls
 * UpdateClaimAndRewardButtonsVisibility, which derives the look from those values. Clicks are only
 * passed on through signals; the decision to claim lies with the listener, which then calls
 * OpenChest to play the opening and get a callback. The two builders at the end assemble the node
 * trees whose parts the components hold by reference.
 */
#include "races/solo/ui_race_solo_checkpoint.h"

#include "interface/framework/kit/kit.h"
#include "platform/base/log.h"
#include "races/solo/race_solo_manager.h"
#include "shop/rewards/rewards_list_view.h"

namespace brim {
namespace {

constexpr float kOpeningSeconds = 0.35f;
// The chest's shake as it opens.
constexpr float kOpeningGrowth = 0.25f;
constexpr int kOpeningVibrato = 6;
constexpr float kOpeningElasticity = 0.5f;
constexpr float kBubbleSeconds = 3;
constexpr float kPopHeight = 100;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStaySeconds = 1;
constexpr float kPopShrinkSeconds = 0.3f;
// Where popped rewards land, from the template, by how many there are.
constexpr std::array<Vec2, 1> kOnePop{{{25, 100}}};
constexpr std::array<Vec2, 2> kTwoPops{{{-100, 100}, {100, 100}}};
constexpr std::array<Vec2, 3> kThreePops{{{-200, 100}, {0, 120}, {200, 100}}};
// Has to match the largest case in PopsFor, and the screen's own limit of 3, above which it opens
// the reward screen. If they differ, some rewards would be shown twice or not at all.
constexpr int kMostPopped = 3;

constexpr Vec2 kChestSize{210, 210};
constexpr Vec2 kClaimSize{230, 110};
constexpr float kMarkerSize = 112;
// The marker stands left of the tube and the chest right of it.
constexpr float kChestX = 250;
constexpr Color kNotValidated = Color::Hex(0xb9b3cf);

// Gives exactly as many landing places as rewards for 1 to 3, and none for other counts, so a
// checkpoint without rewards pops nothing.
std::span<const Vec2> PopsFor(std::size_t count) {
  switch (count) {
    case 1:
      return kOnePop;
    case 2:
      return kTwoPops;
    case 3:
      return kThreePops;
    default:
      return {};
  }
}

}  // namespace

ChestAnimator::ChestAnimator(Image& image, std::string_view closed_art, std::string_view open_art)
    : image_(image), closed_art_(closed_art), open_art_(open_art) {}

// Any state other than "Closed" uses the open art; only "Opening" also shakes. Running tweens are
// killed and the scale is put back to 1 first, so a repeated opening does not start from a
// half-shaken size.
void ChestAnimator::Play(std::string_view state) {
  state_ = state;
  image_.SetSprite(Sprite(state == "Closed" ? closed_art_ : open_art_));
  if (state != "Opening") return;
  tween::KillAllOf(image_.node());
  tween::PunchScale(image_.node().SetScale(1), Vec3(kOpeningGrowth), kOpeningSeconds, kOpeningVibrato,
                    kOpeningElasticity);
}

void ProgressionMarker::Init(int points_needed) { marker_text_.SetText(std::to_string(points_needed)); }

void ProgressionMarker::SetValidated(bool validated) {
  is_validated_ = validated;
  inner_circle_.SetColor(validated ? theme::kGo : kNotValidated);
}

UIRaceSoloCheckpoint::UIRaceSoloCheckpoint(RaceSoloCheckpointParts parts) : parts_(parts) {
  parts_.claim_button.clicked.Add([this] { ClaimButtonClicked(*this); });
  parts_.reward_button.clicked.Add([this] { RewardButtonClicked(*this); });
}

// The points and the claimed flag are not set here, so the refresh below works with the old ones.
// It also runs before the right chest is switched on, and PlayChests skips an inactive chest. The
// caller therefore has to refresh once more after setting both.
void UIRaceSoloCheckpoint::SetSettings(int checkpoint_index, int min, int max, std::span<const RewardInfos> rewards,
                                       bool is_last) {
  index_ = checkpoint_index;
  min_value_ = min;
  points_required_ = max;
  UpdateClaimAndRewardButtonsVisibility();
  parts_.rewards_bubble_up.SetRewards(rewards);
  parts_.rewards_bubble_down.SetRewards(rewards);
  parts_.chest_animators[1]->node().SetActive(is_last);
  parts_.chest_animators[0]->node().SetActive(!is_last);
  if (progression_marker) progression_marker->Init(max);
  // Copied, because the span belongs to the caller while OpenChest reads the rewards later.
  rewards_.assign(rewards.begin(), rewards.end());
}

void UIRaceSoloCheckpoint::PlayChests(std::string_view state) {
  for (ChestAnimator* chest : parts_.chest_animators) {
    // A chest's own active flag is enough, so the chosen chest gets its art even while a parent is
    // hidden. The other of the two is skipped.
    if (chest->node().active_in_hierarchy() || chest->node().active_self()) chest->Play(state);
  }
}

// Reaching the exact number counts: 10 points at a checkpoint of 10 show the claim button, 9 do
// not. Once claimed, the button stays away while the marker still goes by the points.
void UIRaceSoloCheckpoint::UpdateClaimAndRewardButtonsVisibility() {
  const bool is_reached = points_ >= points_required_;
  PlayChests(is_reward_claimed ? "Opened" : "Closed");
  parts_.claim_button.node().SetActive(!is_reward_claimed && is_reached);
  if (progression_marker) progression_marker->SetValidated(is_reached);
}

void UIRaceSoloCheckpoint::ShowRewardsBubble(bool up) {
  if (is_reward_claimed) return;
  RewardsListView& above = parts_.rewards_bubble_up;
  RewardsListView& below = parts_.rewards_bubble_down;
  // A bubble that is already open is shown again on its own side. With the lower one open, a call
  // with up set still uses the lower one, so both are never opened together.
  const bool shows_above = above.node().active_self() || (!below.node().active_self() && up);
  (shows_above ? above : below).Show(kBubbleSeconds);
}

void UIRaceSoloCheckpoint::HideRewardsBubble() {
  parts_.rewards_bubble_up.Hide();
  parts_.rewards_bubble_down.Hide();
}

// The claim button goes first, so it cannot be pressed again while the chest opens. The callback
// comes after 0.35 seconds for any number of rewards, and does not wait for popped ones to vanish.
void UIRaceSoloCheckpoint::OpenChest(Action on_opening_complete) {
  parts_.claim_button.node().SetActive(false);
  PlayChests("Opening");
  const bool pops_here = std::ssize(rewards_) <= kMostPopped;
  tween::Sequence(*this).AppendInterval(kOpeningSeconds).AppendCallback([this, pops_here, on_opening_complete] {
    if (pops_here) {
      const std::span<const Vec2> pops = PopsFor(rewards_.size());
      for (std::size_t index = 0; index < pops.size(); ++index) ShowChestReward(rewards_[index], pops[index]);
    }
    Invoke(on_opening_complete);
  });
}

void UIRaceSoloCheckpoint::ShowChestReward(const RewardInfos& reward, Vec2 jump_position) {
  // The hidden template supplies only the parent and the starting position; the visual itself is
  // built anew for each reward.
  Node& prefab = parts_.reward_prefab.node();
  Node& copy = prefab.parent()->AddChild("PoppedReward");
  copy.SetPosition(prefab.position());
  auto& visual = AddVisualReward(copy, 150);
  visual.SetReward(reward);
  // The template's own local position: the chest's space, whatever the scale of the canvas.
  const Vec3 target = prefab.position() + Vec3(jump_position, 0);
  tween::JumpLocal(copy, target, kPopHeight, kPopSeconds);
  // The jump takes 0.3 seconds, within the 1 second stay. The copy then shrinks and destroys
  // itself 1.3 seconds after popping.
  tween::Scale(copy, 0, kPopShrinkSeconds).SetDelay(kPopStaySeconds).SetEase(Ease::InBack).OnComplete([&copy] {
    copy.Destroy();
  });
}

UIRaceSoloCheckpoint& BuildRaceSoloCheckpoint(Node& parent, int index) {
  // The width is 250 * 2 + 210 = 710, so a chest centred 250 right of the middle ends at 355, the
  // node's right edge.
  Node& node = kit::AddNode(parent, fmt::format("Checkpoint{}", index + 1), {kChestX * 2 + kChestSize.x, kChestSize.y});
  node.SetAnchor(anchor::kBottom).SetPivot(anchor::kCenter);
  Node& chest = kit::AddNode(node, "Chest", kChestSize, {kChestX, 0});
  auto& reward_button = chest.Add<UIButton>();
  Image& ordinary = kit::AddIcon(chest, "icons/chest", kChestSize.x);
  Image& grand = kit::AddIcon(chest, "icons/chest_grand", kChestSize.x * 1.15f);
  auto& ordinary_chest = ordinary.node().Add<ChestAnimator>(ordinary, "icons/chest", "icons/chest_open");
  auto& grand_chest = grand.node().Add<ChestAnimator>(grand, "icons/chest_grand", "icons/chest_grand_open");
  // The ordinary chest is the starting look; SetSettings swaps the two for the last checkpoint.
  grand.node().SetActive(false);
  kit::PlateButton& claim = kit::AddButton(node, "Claim", "Claim", Tone::Go, kClaimSize, {kChestX, -kChestSize.y / 2});
  claim.plate().node().Add<kit::Pulse>();
  RewardsListView& up = AddRewardsBubble(chest, BubbleSide::Above, {0, 0, anchor::kTop});
  RewardsListView& down = AddRewardsBubble(chest, BubbleSide::Below, {0, 0, anchor::kBottom});
  auto& prefab = AddVisualReward(chest, 150);
  prefab.node().SetActive(false);
  return node.Add<UIRaceSoloCheckpoint>(
      RaceSoloCheckpointParts{claim, reward_button, up, down, {&ordinary_chest, &grand_chest}, prefab});
}

ProgressionMarker& BuildProgressionMarker(Node& parent, int index) {
  // Names count from 1, so index 0 becomes "Marker1". The inner circle is 112 - 22 = 90 wide,
  // which leaves a white ring of 11 around it.
  Node& node = kit::AddNode(parent, fmt::format("Marker{}", index + 1), Vec2(kMarkerSize));
  node.SetAnchor(anchor::kBottom);
  node.Add<Image>(kWhite).SetRadius(Image::kRound).SetOutline(theme::kInk, 6);
  Image& inner = kit::AddNode(node, "Inner", Vec2(kMarkerSize - 22)).Add<Image>(kNotValidated).SetRadius(Image::kRound);
  Text& text = kit::AddFittedLabel(node, "", theme::kNumber.Sized(48), kMarkerSize - 30);
  return node.Add<ProgressionMarker>(inner, text);
}

}  // namespace brim
