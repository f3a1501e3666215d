/*
 * Shows the solo race as a tube of coins with checkpoints beside it, and replays score changes the
 * player has not seen yet. Show picks between a first-time scroll, an immediate display and a
 * replay; each goes through DisplayState, which builds the screen from the stored snapshot and the
 * manager. The replay routine saves the snapshot after each change it has played. Claims are taken
 * from the manager first and paid afterwards, with their ids kept in owed_claims_ so that
 * OnDisable can pay what is still open. RefreshAfterClaim then brings this screen and the menu
 * button up to date.
 */
#include "races/solo/ui_race_solo_screen.h"

#include <cmath>

#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/framework/widgets/cloud.h"
#include "interface/framework/widgets/poolable_ui_vfx.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/layout.h"
#include "races/shared/countdown.h"
#include "races/solo/race_solo_art.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_button.h"
#include "races/solo/ui_race_solo_checkpoint.h"
#include "shop/rewards/reward_texts.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/ui_extensions.h"

namespace brim {
namespace {

constexpr std::string_view kLogPrefix = RaceSoloManager::DEBUG_PREFIX;
// How the log names the stored snapshot.
constexpr std::string_view kStateName = "RaceSoloScreenState";
constexpr std::string_view kRewardsTitle = "Pile up! Rewards";
constexpr float kFirstTimeScrollDelay = 0.4f;
constexpr float kFirstTimeScrollSeconds = 2;
constexpr float kPointsUpdateInitialDelay = 0.6f;
constexpr float kCoinDropHeight = 200;
constexpr float kCoinDropSeconds = 0.5f;
constexpr float kCoinStagger = 0.1f;
// For this range and the next, x is the lower bound and y the upper.
constexpr Vec2 kCloudXRange{-1300, 1300};
constexpr Vec2 kCloudGapRange{1200, 2000};
constexpr float kFirstCloudY = 1100;
constexpr float kCloudsAboveTube = 500;
// Claims of more rewards than this go to the reward screen.
constexpr int kMostPoppedRewards = 3;

struct Gradient {
  Color top;
  Color bottom;
};
constexpr Gradient kFirstWindowSky{Color::Hex(0x5fc8ff), Color::Hex(0xb9f0ff)};
constexpr Gradient kOtherWindowSky{Color::Hex(0x8b6cff), Color::Hex(0xffb4d8)};

// Callers pass a count minus one, so GetScore is handed -1 when the snapshot holds no steps.
int ScoreAt(const RaceSoloManager& manager, int index) {
  return RaceSoloUtils::GetScore(manager.CurrentEntryScoreProgression(), index);
}

UIRaceSoloButton* MenuButton() { return Home::FindButton<UIRaceSoloButton>(); }

// Shared by Read and Write. The key strings are the stored format and have to stay as they are for
// saved snapshots to be read back.
template <class Record, class Visit>
void VisitState(Record& state, Visit visit) {
  visit("_endTimeUtc", state.end_time_utc);
  visit("ScoreProgressionCount", state.score_progression_count);
  visit("BestScoreIndex", state.best_score_index);
}

}  // namespace

RaceSoloScreenState RaceSoloScreenState::Read(const JsonReader& json) {
  RaceSoloScreenState state;
  VisitState(state, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return state;
}

Json RaceSoloScreenState::Write() const {
  Json object = Json::Object();
  VisitState(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

UIRaceSoloScreen::UIRaceSoloScreen()
    : OverlayUIScreenBase({.backdrop_closes = true}), layout_(BuildRaceSoloScreenLayout(*this)) {
  OptionalCloseUI().Add(layout_.close);
  layout_.claim_all.clicked.Add([this] { OnClaimAllButtonClicked(); });
  layout_.continue_button.clicked.Add([this] { HideFromCloseButtonPressed(); });
  layout_.info.clicked.Add([this] { OnInfoButtonClicked(); });
}

const RaceSoloScreenState& UIRaceSoloScreen::State() {
  if (!state_) state_ = LoadLoggedSnapshot<RaceSoloScreenState>(kRaceSoloScreenStateKey, kLogPrefix, kStateName);
  return *state_;
}

void UIRaceSoloScreen::Save() const {
  StoreRaceRecord(kRaceSoloScreenStateKey, state_->Write(), kLogPrefix, kStateName);
}

// Both steps are needed: with only the key deleted, State would go on returning the loaded copy,
// and the next Save would write it back.
void UIRaceSoloScreen::ResetState() {
  LogInfo("{}Deleting RaceSoloScreenState.", kLogPrefix);
  StoredSettings::Instance().DeleteKey(kRaceSoloScreenStateKey);
  state_.reset();
}

void UIRaceSoloScreen::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  if (manager->HasFirstTimeProgressionAnimationBeenShown()) {
    UpdateStateAndDisplayWithAnimation(*manager);
    // The screen is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while the captures of this temporary lambda would be gone when it resumes after the frame.
    StartRoutine([](UIRaceSoloScreen& screen) -> Routine {
      co_await NextFrame();
      screen.FocusOnLastCoin();
    }(*this));
  } else {
    // On the first showing nothing is replayed; the whole score is displayed at once and the view
    // scrolls over it. The flag is set as the scroll starts, so a scroll that is cut short does
    // not come again.
    UpdateStateAndDisplay(*manager);
    PlayFirstTimeScroll();
    manager->SetHasFirstTimeProgressionAnimationBeenShown(true);
  }
}

void UIRaceSoloScreen::OnShowCompleted() {
  OverlayUIScreenBase::OnShowCompleted();
  if (RaceSoloManager* manager = RaceSoloManager::Instance()) manager->OnProgressionScreenShown();
}

// Scrolls from position 1, the top of the tube, to 0, where the pile starts, in 0.4 + 2 seconds.
// Closing and manual scrolling are off until it completes. The layout is rebuilt first because a
// normalized position depends on the content's size.
void UIRaceSoloScreen::PlayFirstTimeScroll() {
  RebuildLayout(layout_.scroll.node());
  OptionalCloseUI().SetAllEnabled(false);
  ScrollView& scroll = layout_.scroll;
  scroll.SetEnabled(false);
  scroll.SetNormalizedPosition(1);
  tween::Sequence(*this)
      .AppendInterval(kFirstTimeScrollDelay)
      .Append(tween::Float(*this, 1, 0, kFirstTimeScrollSeconds,
                           [&scroll](float position) { scroll.SetNormalizedPosition(position); })
                  .SetEase(Ease::InQuad))
      .OnComplete([this, &scroll] {
        OptionalCloseUI().SetAllEnabled(true);
        scroll.SetEnabled(true);
      });
}

void UIRaceSoloScreen::UpdateStateAndDisplay(const RaceSoloManager& manager) {
  // Called for its loading: the lines below dereference state_ directly.
  State();
  state_->end_time_utc = manager.CurrentEntryEndTimeUtc();
  state_->score_progression_count = static_cast<int>(manager.CurrentEntryScoreProgression().size());
  // What a replay left unshown is shown now, so the best score shown must follow, or reached checkpoints would read
  // as unreached until the next change is replayed.
  if (state_->best_score_index > 0) {
    const std::span<const int> progression = manager.CurrentEntryScoreProgression();
    int best = state_->best_score_index;
    // Steps count from 1, and 0 means that no best is recorded. With scores 3, 5, 4 and a best of
    // step 1, step 2 wins with 5 > 3 and step 3 loses with 4 > 5, so the best becomes step 2. An
    // equal score keeps the earlier step.
    for (int step = 1; step <= state_->score_progression_count; ++step) {
      if (progression[step - 1] > ScoreAt(manager, best - 1)) best = step;
    }
    state_->best_score_index = best;
  }
  Save();
  DisplayState();
}

// Only a snapshot that exists and differs in length from the manager's progression leads to a
// replay. The score count is left as stored here, because UpdatePoints starts from it; only the
// end time is brought up to date.
void UIRaceSoloScreen::UpdateStateAndDisplayWithAnimation(const RaceSoloManager& manager) {
  const bool exists = StoredSettings::Instance().HasKey(kRaceSoloScreenStateKey);
  if (!exists || State().score_progression_count == std::ssize(manager.CurrentEntryScoreProgression()))
    return UpdateStateAndDisplay(manager);
  state_->end_time_utc = manager.CurrentEntryEndTimeUtc();
  Save();
  DisplayState();
  FocusOnLastCoin();
  // Has to come after DisplayState, which stops points_routine_ and would end the replay at once.
  points_routine_ = StartRoutine(UpdatePoints());
}

void UIRaceSoloScreen::DisplayState() {
  // A replay still running would go on adding coins to a pile that is laid out anew below.
  points_routine_.Stop();
  const RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  const RaceSoloScreenState& state = State();
  const Gradient sky = manager->CurrentEntryEventInWeekIndexIndex() == 0 ? kFirstWindowSky : kOtherWindowSky;
  PaintRaceSoloSky(layout_, sky.top, sky.bottom);

  // The coins follow the latest score shown, which can fall, while the checkpoints go by the best
  // one. With scores 3, 5, 4 all shown, the pile stands at 4 and a checkpoint at 5 still counts as
  // reached. Without a recorded best both use the same score.
  const int shown = ScoreAt(*manager, state.score_progression_count - 1);
  const int reached = state.best_score_index > 0 ? ScoreAt(*manager, state.best_score_index - 1) : shown;
  const std::span<const Checkpoint> ladder = manager->CurrentEntryCheckpoints();
  LayOutTube(ladder.empty() ? 0 : ladder.back().points_required);

  for (int index = 0; index < std::ssize(ladder); ++index) {
    const int points = ladder[index].points_required;
    // Widgets are kept between displays and made only when the ladder has grown. The signals are
    // connected here and not on each pass, or one click would be handled several times.
    if (index >= std::ssize(checkpoints_)) {
      UIRaceSoloCheckpoint& widget = BuildRaceSoloCheckpoint(layout_.checkpoints, index);
      widget.RewardButtonClicked.Add([this](UIRaceSoloCheckpoint& clicked) { OnRewardButtonClicked(clicked); });
      widget.ClaimButtonClicked.Add([this](UIRaceSoloCheckpoint& clicked) { OnClaimButtonClicked(clicked); });
      // Set before SetSettings, which writes the checkpoint's points into the marker.
      widget.progression_marker = &BuildProgressionMarker(layout_.markers, index);
      checkpoints_.push_back(&widget);
      markers_.push_back(widget.progression_marker);
    }
    UIRaceSoloCheckpoint& widget = *checkpoints_[index];
    const float y = kOnePointDistance * static_cast<float>(points);
    widget.node().SetPosition(0, y).SetActive(true);
    widget.progression_marker->node().SetPosition(0, y);
    // Each checkpoint starts where the one before it ends: for a ladder of 5 and 12, the first
    // covers 0 to 5 and the second 5 to 12.
    widget.SetSettings(index, index == 0 ? 0 : ladder[index - 1].points_required, points, ladder[index].rewards,
                       index == std::ssize(ladder) - 1);
    widget.SetPoints(reached);
    widget.is_reward_claimed = manager->CurrentEntryIsRewardClaimed(index);
    // Must follow the three calls above, since it reads the points and the claimed flag and
    // dresses the chest that SetSettings has just switched on.
    widget.UpdateClaimAndRewardButtonsVisibility();
  }
  while (checkpoints_.size() > ladder.size()) {
    // The marker goes first because it is reached through the widget, which the next line
    // destroys.
    checkpoints_.back()->progression_marker->node().Destroy();
    checkpoints_.back()->node().Destroy();
    checkpoints_.pop_back();
    markers_.pop_back();
  }
  RebuildLayout(layout_.scroll.node());
  SetCoinsProgression(shown);

  // A running race shows the time left and can be closed. A finished one shows either the
  // claim-all button or the continue button, depending on whether a reward is left. The close
  // controls stay on for a race finished early and go once its end time has passed.
  const bool is_finished = manager->CurrentEntryIsFinished();
  const bool is_open = DateTime::UtcNow() < manager->CurrentEntryEndTimeUtc();
  layout_.time_left.SetActive(!is_finished);
  layout_.claim_all.node().SetActive(is_finished && manager->CurrentEntryIsRewardAvailable());
  layout_.continue_button.node().SetActive(is_finished && !manager->CurrentEntryIsRewardAvailable());
  OptionalCloseUI().SetAllEnabled(!is_finished || is_open);
  layout_.close.node().SetActive(!is_finished || is_open);
  const RaceSoloEndStates end = manager->CurrentEntryEndState();
  layout_.description.SetText(end == RaceSoloEndStates::TimedOut ? kTimedOutDescription
                              : end == RaceSoloEndStates::Won    ? kWonDescription
                                                                 : kParticipatingDescription);
  // The countdown of a new entry must not wait for the next tick to leave the zero date behind.
  UpdateTimerLabel(DateTime::UtcNow());
  RebuildLayout(layout_.scroll.node());
}

// An empty ladder arrives as 0 and still gets a tube of the extra height.
void UIRaceSoloScreen::LayOutTube(int max_points) {
  const float height = kOnePointDistance * static_cast<float>(std::max(max_points, 0)) + kTubeExtraHeight;
  layout_.tube.SetSize({layout_.tube.own_size().x, height});
  layout_.scroll.content().SetSize({0, height + RaceSoloScreenLayout::kTubeFoot + RaceSoloScreenLayout::kTubeHeadroom});
  Node& clouds = layout_.clouds;
  // Clouds are scattered once; later displays keep them where they are instead of adding more.
  if (clouds.children().size() > 1) return;
  Random& random = Random::Instance();
  // Each cloud is a random gap above the last. A tube 3000 high gets one at 1100 and one between
  // 2300 and 3100; the next would be at 3500 or more, which is the limit.
  for (float y = kFirstCloudY; y < height + kCloudsAboveTube; y += random.Range(kCloudGapRange.x, kCloudGapRange.y)) {
    Node& cloud = clouds.AddChild("Cloud");
    cloud.Add<Cloud>();
    cloud.SetPosition(random.Range(kCloudXRange.x, kCloudXRange.y), y);
  }
}

// Makes the pile exactly as long as the score asks, reusing coins and dropping extras from the
// top. Index 0 is the lowest coin and the last entry the highest, an order that FocusOnLastCoin
// and AnimateCoins depend on. A negative score gives an empty pile.
void UIRaceSoloScreen::SetCoinsProgression(int score) {
  const int count = std::max(score, 0) * kCoinsPerPoint;
  for (int index = 0; index < count; ++index) {
    if (index >= std::ssize(coins_piling_)) coins_piling_.push_back(&BuildTubeCoin(layout_.coins));
    Node& coin = *coins_piling_[index];
    coin.SetPosition(0, kDistanceBetweenCoins * static_cast<float>(index)).SetActive(true);
    // The whole-number division gives all coins of one point the same art, and the remainder
    // starts the list of arts again when it runs out.
    coin.Get<Image>()->SetSprite(Sprite(kRaceSoloCoinArt[(index / kCoinsPerPoint) % kRaceSoloCoinArt.size()]));
  }
  while (std::ssize(coins_piling_) > count) {
    coins_piling_.back()->Destroy();
    coins_piling_.pop_back();
  }
}

void UIRaceSoloScreen::FocusOnLastCoin() {
  // Without coins the view rests where the pile will start, not at the empty top of a tube that a closed screen left.
  if (coins_piling_.empty()) return layout_.scroll.SetNormalizedPosition(0);
  layout_.scroll.SetNormalizedPosition(
      UIExtensions::GetVerticalNormalizedScrollToCenterPosition(layout_.scroll, *coins_piling_.back()));
}

// Plays each change of score after the last step shown. With one step shown and scores 3, 5, 5, 4,
// it animates 3 to 5, skips the equal step, then animates 5 to 4.
Routine UIRaceSoloScreen::UpdatePoints() {
  const RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) co_return;
  const int length = static_cast<int>(manager->CurrentEntryScoreProgression().size());
  // The smaller of the two keeps the start inside the progression: a stored count of 5 against 2
  // scores starts at index 1 and plays nothing.
  const int first = std::min(State().score_progression_count - 1, length - 1);
  int shown = ScoreAt(*manager, first);
  bool has_waited = false;
  for (int step = first + 1; step < length; ++step) {
    const int target = ScoreAt(*manager, step);
    if (target == shown) continue;
    // The pause comes once, before the first real change, and not at all when every remaining
    // score is equal.
    if (!std::exchange(has_waited, true)) co_await Seconds(kPointsUpdateInitialDelay);
    co_await StartRoutine(AnimateCoins(shown, target));
    // Saved after each animated step, so a replay that is stopped midway continues with the step
    // after the last one finished.
    state_->score_progression_count = step + 1;
    if (state_->best_score_index == 0 || target > ScoreAt(*manager, state_->best_score_index - 1))
      state_->best_score_index = step + 1;
    Save();
    for (UIRaceSoloCheckpoint* widget : checkpoints_) {
      widget->SetPoints(target);
      widget->UpdateClaimAndRewardButtonsVisibility();
    }
    shown = target;
  }
}

// Adds coins on top of the pile for a rise and takes them off the top for a fall. The list is
// changed at once while the loop builds the tweens, so that afterwards its last entry is the coin
// that will be on top.
Routine UIRaceSoloScreen::AnimateCoins(int from, int to) {
  const int change = to - from;
  const int count = std::abs(change) * kCoinsPerPoint;
  const float base = kOnePointDistance * static_cast<float>(from);
  Tween sequence = tween::Sequence(*this);
  for (int index = 0; index < count; ++index) {
    const float delay = index == 0 ? 0 : kCoinStagger;
    if (change > 0) {
      Node& coin = BuildTubeCoin(layout_.coins);
      // SetCoinsProgression puts the same coin at its index times the coin distance. The two agree
      // as long as the distance of one point equals the distances of its coins added together.
      const float rest = base + kDistanceBetweenCoins * static_cast<float>(index);
      coin.SetPosition(0, rest + kCoinDropHeight).SetActive(false);
      // The index is counted from the bottom of the whole pile, as in SetCoinsProgression, so a
      // coin has the same art whether it dropped in or was laid out.
      coin.Get<Image>()->SetSprite(
          Sprite(kRaceSoloCoinArt[((index + kCoinsPerPoint * from) / kCoinsPerPoint) % kRaceSoloCoinArt.size()]));
      coins_piling_.push_back(&coin);
      sequence.Insert(0, tween::MoveLocalY(coin, rest, kCoinDropSeconds)
                             .SetDelay(delay)
                             .OnStart([&coin] { coin.SetActive(true); })
                             .OnComplete([] { PlayHaptic(); }));
    } else if (!coins_piling_.empty()) {
      Node& coin = *coins_piling_.back();
      coins_piling_.pop_back();
      // Moves the coin to where it already is, in no time: the tween only carries the delay and
      // the two callbacks. The effect is started before the coin is destroyed because it needs the
      // coin's position.
      sequence.Insert(0, tween::MoveLocalY(coin, coin.position().y, 0)
                             .SetDelay(delay)
                             .OnStart([this, &coin] { PlayCoinFalling(coin.position()); })
                             .OnComplete([&coin] {
                               PlayHaptic();
                               coin.Destroy();
                             }));
    }
  }
  // The scroll and the wait both last this long: 20 coins give 2 seconds.
  const float seconds = kCoinStagger * static_cast<float>(count);
  if (!coins_piling_.empty()) {
    ScrollView& scroll = layout_.scroll;
    // Computed after the loop, so the view heads for the top coin of the new pile. When a fall has
    // emptied the pile, the view stays where it is.
    const float to_position = UIExtensions::GetVerticalNormalizedScrollToCenterPosition(scroll, *coins_piling_.back());
    sequence.Insert(0,
                    tween::Float(*this, scroll.NormalizedPosition(), to_position, seconds, [&scroll](float position) {
                      scroll.SetNormalizedPosition(position);
                    }).SetEase(Ease::Linear));
  }
  sequence.Play();
  co_await Seconds(seconds);
}

void UIRaceSoloScreen::PlayCoinFalling(Vec3 position) {
  auto& effect = PoolService::Instance()->Spawn<PoolableUiVfx>(EPoolId::CoinFalling, layout_.coins_falling_root);
  // The effect comes from a pool and may have been used before, so its position and scale are set
  // on each spawn.
  effect.node().SetPosition(position).SetScale(1);
  effect.PlayFX();
}

// Registers the template under the id that PlayCoinFalling spawns, so it has to run before the
// first coin falls.
void RegisterRaceSoloTemplates() {
  RegisterPoolTemplate<PoolableUiVfx>(EPoolId::CoinFalling, EPoolId::CoinFalling,
                                      std::vector<ParticleStyle>{{.sprite = Sprite(kRaceSoloCoinArt[0]),
                                                                  .burst = 4,
                                                                  .life = {0.4f, 0.6f},
                                                                  .radius = 20,
                                                                  .speed = {250, 450},
                                                                  .drag = 2,
                                                                  .size = {40, 60},
                                                                  .end_size = 0.2f,
                                                                  .spin = 360}});
}

void UIRaceSoloScreen::OnRewardButtonClicked(UIRaceSoloCheckpoint& checkpoint) {
  const float centred = UIExtensions::GetVerticalNormalizedScrollToCenterPosition(layout_.scroll, checkpoint.node());
  // A lower normalized position is nearer the bottom. With the view at 0.6 and a checkpoint that
  // would be centred at 0.4, the checkpoint lies below the middle, so its bubble opens upwards,
  // where there is room.
  const bool up = centred < layout_.scroll.NormalizedPosition();
  for (UIRaceSoloCheckpoint* widget : checkpoints_) {
    if (widget == &checkpoint) {
      widget->ShowRewardsBubble(up);
    } else {
      widget->HideRewardsBubble();
    }
  }
}

// While the race runs this claims one checkpoint; once it is finished, any claim button claims
// everything left. An empty result means that nothing was claimed, and the screen stays as it is.
void UIRaceSoloScreen::OnClaimButtonClicked(UIRaceSoloCheckpoint& checkpoint) {
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  if (manager->CurrentEntryIsFinished()) return OnClaimAllButtonClicked();
  std::optional<RaceClaim> claim = manager->TryClaimRewardsForCheckpoint(checkpoint.Index());
  if (!claim) return;
  // Noted before the chest starts to open: if the screen is disabled before the callback runs,
  // OnDisable still pays this claim. The id must also be read before the claim is moved into the
  // callback.
  owed_claims_.push_back(claim->owed);
  // Paid as the chest opens, whether it pops them or this screen shows them.
  checkpoint.OpenChest([this, claim = std::move(*claim)] {
    PayClaim(claim.owed);
    // Up to three rewards have already popped out of the chest, so only larger claims go to the
    // reward screen.
    if (std::ssize(claim.rewards) > kMostPoppedRewards) ShowRaceRewards(claim.rewards, kRewardsTitle);
    RefreshAfterClaim();
  });
}

void UIRaceSoloScreen::OnDisable() {
  timer_registration_.Reset();
  // The list is emptied before the first payment, so an id that is being paid here is no longer
  // noted as open.
  for (const OwedRewards::Id owed : std::exchange(owed_claims_, {})) OwedRewards::Instance()->PayRest(owed);
}

void UIRaceSoloScreen::PayClaim(OwedRewards::Id owed) {
  std::erase(owed_claims_, owed);
  OwedRewards::Instance()->PayRest(owed);
}

void UIRaceSoloScreen::OnClaimAllButtonClicked() {
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  std::optional<RaceClaim> claim = manager->TryClaimAllAvailableRewards();
  if (!claim) return;
  owed_claims_.push_back(claim->owed);
  // Paid once this screen has hidden, after the reward screen has been shown or queued.
  OverlayUIManager::Instance()->TryHideOverlayUIOrRemoveFromQueue(this, [this, claim = std::move(*claim)] {
    // Reward-less checkpoints may be all that was left: then there is nothing to show.
    ShowRaceRewards(claim.rewards, kRewardsTitle);
    PayClaim(claim.owed);
  });
  // Does not wait for the hiding to finish: the manager has already recorded the claim, so the
  // screen and the menu button can show it now.
  RefreshAfterClaim();
}

void UIRaceSoloScreen::RefreshAfterClaim() {
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  // This also stops a replay that is still running and shows its remaining steps at once.
  UpdateStateAndDisplay(*manager);
  // The screen outlives the menu, and may be up over a level.
  if (UIRaceSoloButton* button = MenuButton()) button->UpdateStateAndDisplay(*manager);
}

void UIRaceSoloScreen::OnInfoButtonClicked() {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIRaceSoloOnboardingScreen>(true, false);
}

void UIRaceSoloScreen::OnEnable() {
  // Without the timer the label does not tick, but DisplayState still sets it on each display.
  // OnDisable drops the registration.
  if (MenuGlobalTimer* timer = MenuGlobalTimer::Instance())
    timer_registration_ = timer->RegisterTimerCallback([this](DateTime now) { UpdateTimerLabel(now); });
}

// Works from the stored end time and not from the manager, so it can run when there is no manager.
void UIRaceSoloScreen::UpdateTimerLabel(DateTime now) {
  layout_.time_left_label.SetText(FormatTimeLeft(State().end_time_utc.Value() - now));
}

}  // namespace brim
