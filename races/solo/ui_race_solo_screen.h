// The solo race's full screen: a tube in which coins pile up, five to a point, past a chest at each checkpoint. It
// remembers how much of the entry's score history it has shown, and plays the rest coin by coin when it opens again.
// It runs the claims: one chest at a time while the race runs, everything at once after it.
#pragma once

#include <vector>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/routines/routine.h"
#include "races/shared/race_records.h"
#include "races/shared/race_rewards.h"
#include "races/solo/ui_race_solo_screen_layout.h"

namespace brim {

class RaceSoloManager;
class UIRaceSoloCheckpoint;
class ProgressionMarker;

// Stored under kRaceSoloScreenStateKey.
struct RaceSoloScreenState {
  SerializableDateTime end_time_utc;
  // Steps of the score history shown so far.
  int score_progression_count = 0;
  // 1-based step of the best score shown; 0 for none.
  int best_score_index = 0;

  static RaceSoloScreenState Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const RaceSoloScreenState&) const = default;
};

inline constexpr std::string_view kRaceSoloScreenStateKey = "RACE_SOLO_SCREEN_STATE";

class UIRaceSoloScreen : public OverlayUIScreenBase {
 public:
  static constexpr int kCoinsPerPoint = 5;
  static constexpr float kDistanceBetweenCoins = 41;
  static constexpr float kTubeExtraHeight = 1600;
  static constexpr float kOnePointDistance = kCoinsPerPoint * kDistanceBetweenCoins;
  static constexpr std::string_view kParticipatingDescription = "Win levels to drill upwards!";
  static constexpr std::string_view kWonDescription = "You have completed all stages!";
  static constexpr std::string_view kTimedOutDescription = "Drill Up is now finished!";

  UIRaceSoloScreen();

  void Show(Action on_completed = {}) override;

  // Forgets what was shown, for a new entry.
  void ResetState();
  void UpdateStateAndDisplay(const RaceSoloManager& manager);
  void UpdateStateAndDisplayWithAnimation(const RaceSoloManager& manager);
  void OnClaimAllButtonClicked();
  void OnInfoButtonClicked();

  const RaceSoloScreenState& State();
  const RaceSoloScreenLayout& layout() const { return layout_; }
  const std::vector<UIRaceSoloCheckpoint*>& checkpoints() const { return checkpoints_; }
  int CoinCount() const { return static_cast<int>(coins_piling_.size()); }

 protected:
  void OnShowCompleted() override;

 private:
  void OnEnable() override;
  // Pays what the claims made here still owe.
  void OnDisable() override;

  void DisplayState();
  void LayOutTube(int max_points);
  void SetCoinsProgression(int score);
  void FocusOnLastCoin();
  void PlayFirstTimeScroll();
  Routine UpdatePoints();
  Routine AnimateCoins(int from, int to);
  void PlayCoinFalling(Vec3 position);
  void OnRewardButtonClicked(UIRaceSoloCheckpoint& checkpoint);
  void OnClaimButtonClicked(UIRaceSoloCheckpoint& checkpoint);
  void PayClaim(OwedRewards::Id owed);
  void RefreshAfterClaim();
  void UpdateTimerLabel(DateTime now);
  void Save() const;

  RaceSoloScreenLayout layout_;
  std::optional<RaceSoloScreenState> state_;
  std::vector<UIRaceSoloCheckpoint*> checkpoints_;
  std::vector<ProgressionMarker*> markers_;
  std::vector<Node*> coins_piling_;
  RoutineHandle points_routine_;
  Subscription timer_registration_;
  // What the claims made here owe until their moment: a chest's opening, or the hide after a claim of everything.
  std::vector<OwedRewards::Id> owed_claims_;
};

// The falling coins' pool.
void RegisterRaceSoloTemplates();

}  // namespace brim
