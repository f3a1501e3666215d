// The solo race's button on the home page: locked with its level, the time left, a bar over the checkpoints, a badge
// of rewards to claim, and a claim or finished label. It stores what it showed last, so that the points won since
// then can fly into it when the player comes back to the menu.
#pragma once

#include "races/shared/race_button_layout.h"
#include "races/shared/race_records.h"
#include "races/solo/race_solo_entry.h"

namespace brim {

class RaceSoloManager;

// Stored under kRaceSoloButtonStateKey.
struct RaceSoloButtonState {
  bool is_locked = false;
  bool is_lock_visible = false;
  bool is_participating = false;
  SerializableDateTime end_time_utc;
  int score = 0;
  int available_rewards_count = 0;
  RaceSoloEndStates end_state = RaceSoloEndStates::None;

  static RaceSoloButtonState Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const RaceSoloButtonState&) const = default;
};

inline constexpr std::string_view kRaceSoloButtonStateKey = "RACE_SOLO_BUTTON_STATE";

class UIRaceSoloButton : public Component {
 public:
  UIRaceSoloButton();

  // What the button shows, loaded on first use.
  const RaceSoloButtonState& State();
  // Takes in the manager's values, stores them and shows them.
  void UpdateStateAndDisplay(const RaceSoloManager& manager);
  // Plays the change of score since the stored snapshot, which is stored once it has played. False when the score is
  // unchanged.
  bool UpdateStateAndDisplayWithAnimation(const RaceSoloManager& manager);
  void DisplayState();

  const RaceButtonLayout& layout() const { return layout_; }

 private:
  void OnEnable() override;
  void OnDisable() override { value_changed_.Reset(); }

  void OnButtonClick();
  void UpdateTimerLabel(DateTime now);
  void OnValueChangedDuringAnimation(int value);
  void DisplayAvailableRewardsCount(int amount);
  void Save() const;

  RaceButtonLayout layout_;
  std::optional<RaceSoloButtonState> state_;
  Subscription value_changed_;
};

}  // namespace brim
