// The remote settings. Each read asks anew: the server's value once one has been fetched and activated for that key,
// else the shipped one. An object of the first scene that lives for the whole run.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/singleton.h"
#include "core/remote/ab_test_parameters.h"

namespace brim {

class ABTestManager : public FunctioningSingletonMB<ABTestManager> {
 public:
  // The most that a reward, a price or a count from the server may be: far above any the game ships, and far enough
  // below what a balance holds that no single grant can fill one.
  static constexpr int kLargestAmount = 10'000'000;

  // While true, the server's values are ignored.
  static bool IsEditorEnvironment();

  // Empty, with a logged error, unless every piece is a whole number.
  static std::vector<int> GetIntArrayFromUnderscoreSeparatedValues(std::string_view text);
  // A piece that is no number is logged and becomes `default_value`.
  static std::vector<float> GetFloatArrayFromUnderscoreSeparatedValues(std::string_view text, float default_value);

  explicit ABTestManager(ABTestParameters local_parameters = ABTestParameters::Load());

  // What a reader falls back on when the server's text does not parse.
  ABTestParameters& local_parameters() { return local_parameters_; }

  std::vector<float> RvEolMultiplierValues() const { return Floats(&P::rv_eol_multiplier_values); }
  int RvEolMultiplierLevelAppearance() const { return Value(&P::rv_eol_multiplier_level_appearance); }
  int StartingCoins() const { return Amount(&P::starting_coins); }
  int CoinOnWin() const { return Amount(&P::coin_on_win); }
  std::vector<int> BoostersPrices() const { return Amounts(&P::boosters_prices); }
  int RefillPrice() const { return Amount(&P::refill_price); }
  int RVAdditionalPileLevelAppearance() const { return Value(&P::rv_additional_pile_level_appearance); }
  int DailyRewardsLevelAppearance() const { return Value(&P::daily_rewards_level_appearance); }
  std::string DailyRewardsRewards() const { return Value(&P::daily_rewards_rewards); }
  std::string ReviveOutOfMovesPriceAndContent() const { return Value(&P::revive_out_of_moves_price_and_content); }
  std::string ReviveGridFullPriceAndContent() const { return Value(&P::revive_grid_full_price_and_content); }
  bool WinStreakEventEnabled() const { return Value(&P::win_streak_event_enabled); }
  int WinStreakEventLevelAppearance() const { return Value(&P::win_streak_event_level_appearance); }
  std::string WinStreakEventsDateAndDuration() const { return Value(&P::win_streak_events_date_and_duration); }
  std::string WinStreakFirstEventDifficultyVariationAndRewards() const {
    return Value(&P::win_streak_first_event_difficulty_variation_and_rewards);
  }
  std::string WinStreakSecondEventDifficultyVariationAndRewards() const {
    return Value(&P::win_streak_second_event_difficulty_variation_and_rewards);
  }
  int IAPShopLevelAppearance() const { return Value(&P::iap_shop_level_appearance); }
  bool IsStarterPackPopupTriggerAtSessionStartEnabled() const {
    return Value(&P::starter_pack_popup_trigger_session_start);
  }
  int AllEventIconDisplayLevels() const { return Value(&P::all_event_icon_display_levels); }
  int FlowId() const { return Value(&P::flow_id); }
  bool GoalItemPresentation() const { return Value(&P::goal_item_presentation); }
  bool EnableAllContextualOffersAlways() const { return Value(&P::enable_all_contextual_offers_always); }
  bool CoinsRaceEnabled() const { return Value(&P::coins_race_enabled); }
  int CoinsRaceLevelAppearance() const { return Value(&P::coins_race_level_appearance); }
  std::string CoinsRaceDateAndDuration() const { return Value(&P::coins_race_date_and_duration); }
  int CoinsRaceNumberOfLevels() const { return Amount(&P::coins_race_number_of_levels); }
  std::string CoinsRaceDifficultyAndRewards() const { return Value(&P::coins_race_difficulty_and_rewards); }
  std::string CoinsRaceBotsConfig() const { return Value(&P::coins_race_bots_config); }
  int RatingPopupLevelAppearance() const { return Value(&P::rating_popup_level_appearance); }
  std::vector<int> RatingPopupRecurringAppearance() const { return Ints(&P::rating_popup_recurring_appearance); }
  bool SpinningWheelEnabled() const { return Value(&P::spinning_wheel_enabled); }
  int SpinningWheelLevelAppearance() const { return Value(&P::spinning_wheel_level_appearance); }
  // A free spin needs at least one won level.
  std::vector<int> SpinningWheelIncrement() const { return Amounts(&P::spinning_wheel_increment, 1); }
  std::string SpinningWheelRewards() const { return Value(&P::spinning_wheel_rewards); }
  std::string SpinningWheelRewardsUpgraded() const { return Value(&P::spinning_wheel_rewards_upgraded); }
  int GoldenPotLevelAppearance() const { return Value(&P::golden_pot_level_appearance); }
  int GoldenPotDurationAfterTrigger() const { return Value(&P::golden_pot_duration_after_trigger); }
  bool GoldenPotTriggerNewSession() const { return Value(&P::golden_pot_trigger_new_session); }
  int LuckyLivesLevelAppearance() const { return Value(&P::lucky_lives_level_appearance); }
  int LuckyLivesDurationAfterTrigger() const { return Value(&P::lucky_lives_duration_after_trigger); }
  bool LuckyLivesTriggerNewSession() const { return Value(&P::lucky_lives_trigger_new_session); }

  // What the game ships with, for a remote value that cannot be read.
  const ABTestParameters& ShippedParameters() const { return local_parameters_; }

 private:
  using P = ABTestParameters;

  // The server's whole number, or a number written as text, between `lowest` and `highest`; else, with one error that
  // names the key, the shipped value.
  int Number(int P::*field, int lowest, int highest) const;
  int Value(int P::*field) const;
  bool Value(bool P::*field) const;
  std::string Value(std::string P::*field) const;
  std::vector<int> Ints(std::string P::*field) const;
  std::vector<float> Floats(std::string P::*field) const;
  // For a reward, a price or a count, where a negative number from the server would give value away or break a rule
  // (a balance below 0, a price that pays, a race won before it starts, a free spin at every win) and a huge one give
  // away without end: the server's value only when every number of it lies between `lowest` (0 unless said) and
  // kLargestAmount, else the shipped one. Settings that a negative number only turns off, such as an icon shown no
  // level ahead or an offer that lasts no time, read it as given.
  int Amount(int P::*field) const;
  std::vector<int> Amounts(std::string P::*field, int lowest = 0) const;
  // Logged once for each key and text: readers ask again whenever they need the value.
  void Refuse(RemoteSetting::Field field, std::string_view text, std::string_view why) const;

  ABTestParameters local_parameters_;
  mutable std::map<std::string, std::string, std::less<>> refused_;
};

}  // namespace brim
