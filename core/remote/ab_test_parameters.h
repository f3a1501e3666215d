// The shipped value of every remote setting: what the game uses unless the publisher's server says otherwise. Lists are
// joined by "_", weekly windows ("weekday_hour_hours") by "|", and the texts without a default here are JSON records.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brim {

class JsonReader;

struct ABTestParameters {
  // The shipped file, data/remote/ab_test_parameters.json.
  static ABTestParameters Load();
  // A field that the file leaves out keeps its default. Records stand in the file as JSON, not as quoted text.
  static ABTestParameters FromJson(const JsonReader& json);

  std::string rv_eol_multiplier_values = "1.5_2_2.5_3";
  int rv_eol_multiplier_level_appearance = 10;
  int starting_coins = 100;
  int coin_on_win = 10;
  std::string boosters_prices = "225_345_285_375";
  int refill_price = 250;
  int rv_additional_pile_level_appearance = 13;
  int daily_rewards_level_appearance = 13;
  std::string daily_rewards_rewards;
  std::string revive_out_of_moves_price_and_content;
  std::string revive_grid_full_price_and_content;
  bool win_streak_event_enabled = true;
  int win_streak_event_level_appearance = 30;
  std::string win_streak_events_date_and_duration = "1_8_72|4_18_72";
  std::string win_streak_first_event_difficulty_variation_and_rewards;
  std::string win_streak_second_event_difficulty_variation_and_rewards;
  int iap_shop_level_appearance = 0;
  bool starter_pack_popup_trigger_session_start = true;
  int all_event_icon_display_levels = 20;
  int flow_id = 0;
  bool goal_item_presentation = false;
  bool enable_all_contextual_offers_always = false;
  bool coins_race_enabled = true;
  int coins_race_level_appearance = 25;
  std::string coins_race_date_and_duration = "5_8_72";
  int coins_race_number_of_levels = 10;
  std::string coins_race_difficulty_and_rewards;
  std::string coins_race_bots_config;
  int rating_popup_level_appearance = 5;
  std::string rating_popup_recurring_appearance = "5_10_20";
  bool spinning_wheel_enabled = true;
  int spinning_wheel_level_appearance = 15;
  std::string spinning_wheel_increment = "5_10_15_20_25_30_35_40_45_50";
  std::string spinning_wheel_rewards;
  std::string spinning_wheel_rewards_upgraded;
  int golden_pot_level_appearance = 18;
  int golden_pot_duration_after_trigger = 24;
  bool golden_pot_trigger_new_session = true;
  int lucky_lives_level_appearance = 18;
  int lucky_lives_duration_after_trigger = 24;
  bool lucky_lives_trigger_new_session = true;
};

// A key of the server and the field that stands in for it.
struct RemoteSetting {
  using Field = std::variant<int ABTestParameters::*, bool ABTestParameters::*, std::string ABTestParameters::*>;

  std::string_view key;
  Field field;
  // Only where it is not the key.
  std::string_view field_name;
};

std::span<const RemoteSetting> AllRemoteSettings();

}  // namespace brim
