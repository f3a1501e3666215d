/*
 * Fills an ABTestParameters from the shipped JSON by way of one table that pairs a setting's
 * server key with the struct field holding its value. Load reads the asset and hands it to
 * FromJson, which starts from the struct's defaults and overwrites the field of each member it
 * finds by name. AllRemoteSettings gives out the same table, so keys and fields are paired in one
 * place.
 */
#include "core/remote/ab_test_parameters.h"

#include <algorithm>

#include "platform/storage/assets.h"

namespace brim {
namespace {

using P = ABTestParameters;

// The field's type picks the variant's alternative, so int, bool and text settings share one
// table. The third column is filled where field and key differ, as for
// win_streak_level_appearance. A new setting needs a row here as well as a field, or FromJson
// rejects its name.
constexpr RemoteSetting kSettings[] = {
    {"rv_eol_multiplier_values", &P::rv_eol_multiplier_values},
    {"rv_eol_multiplier_level_appearance", &P::rv_eol_multiplier_level_appearance},
    {"starting_coins", &P::starting_coins},
    {"coin_on_win", &P::coin_on_win},
    {"boosters_prices", &P::boosters_prices},
    {"refill_price", &P::refill_price},
    {"rv_additional_pile_level_appearance", &P::rv_additional_pile_level_appearance},
    {"daily_rewards_level_appearance", &P::daily_rewards_level_appearance},
    {"daily_rewards_rewards", &P::daily_rewards_rewards},
    {"revive_out_of_moves_price_and_content", &P::revive_out_of_moves_price_and_content},
    {"revive_grid_full_price_and_content", &P::revive_grid_full_price_and_content},
    {"win_streak_event_enabled", &P::win_streak_event_enabled},
    {"win_streak_level_appearance", &P::win_streak_event_level_appearance, "win_streak_event_level_appearance"},
    {"win_streak_events_date_and_duration", &P::win_streak_events_date_and_duration},
    {"win_streak_first_event_difficulty_variation_and_rewards",
     &P::win_streak_first_event_difficulty_variation_and_rewards},
    {"win_streak_second_event_difficulty_variation_and_rewards",
     &P::win_streak_second_event_difficulty_variation_and_rewards},
    {"iap_shop_level_appearance", &P::iap_shop_level_appearance},
    {"starter_pack_popup_trigger_session_start", &P::starter_pack_popup_trigger_session_start},
    {"all_event_icon_display_levels", &P::all_event_icon_display_levels},
    {"flow_id", &P::flow_id},
    {"goal_item_presentation", &P::goal_item_presentation},
    {"enable_all_contextual_offers_always", &P::enable_all_contextual_offers_always},
    {"coins_race_enabled", &P::coins_race_enabled},
    {"coins_race_level_appearance", &P::coins_race_level_appearance},
    {"coins_race_date_and_duration", &P::coins_race_date_and_duration},
    {"coins_race_number_of_levels", &P::coins_race_number_of_levels},
    {"coins_race_difficulty_and_rewards", &P::coins_race_difficulty_and_rewards},
    {"coins_race_bots_config", &P::coins_race_bots_config},
    {"rating_popup_level_appearance", &P::rating_popup_level_appearance},
    {"rating_popup_recurring_appearance", &P::rating_popup_recurring_appearance},
    {"spinning_wheel_enabled", &P::spinning_wheel_enabled},
    {"spinning_wheel_level_appearance", &P::spinning_wheel_level_appearance},
    {"spinning_wheel_increment", &P::spinning_wheel_increment},
    {"spinning_wheel_rewards", &P::spinning_wheel_rewards},
    {"spinning_wheel_rewards_upgraded", &P::spinning_wheel_rewards_upgraded},
    {"golden_pot_level_appearance", &P::golden_pot_level_appearance},
    {"golden_pot_duration_after_trigger", &P::golden_pot_duration_after_trigger},
    {"golden_pot_trigger_new_session", &P::golden_pot_trigger_new_session},
    {"lucky_lives_level_appearance", &P::lucky_lives_level_appearance},
    {"lucky_lives_duration_after_trigger", &P::lucky_lives_duration_after_trigger},
    {"lucky_lives_trigger_new_session", &P::lucky_lives_trigger_new_session},
};

// FromJson accepts 2 and refuses 1 or 0. The field's own default is 0, so the file has to set
// iap_shop_level_appearance.
constexpr int kFirstLevelBeforeMenu = 2;

// The shipped file goes by field names, not server keys: the row for win_streak_level_appearance
// is found as win_streak_event_level_appearance, while starting_coins, with no third column, is
// found by its key.
std::string_view FieldNameOf(const RemoteSetting& setting) {
  return setting.field_name.empty() ? setting.key : setting.field_name;
}

}  // namespace

std::span<const RemoteSetting> AllRemoteSettings() { return kSettings; }

ABTestParameters ABTestParameters::Load() { return FromJson(ReadAssetJson("remote/ab_test_parameters.json")); }

ABTestParameters ABTestParameters::FromJson(const JsonReader& json) {
  ABTestParameters parameters;
  for (const auto& member : json.Members()) {
    const JsonReader& value = member.second;
    const RemoteSetting* setting = std::ranges::find(kSettings, member.first, FieldNameOf);
    // An unknown name must end the read here, because `setting` would point past the table's end
    // when it is dereferenced below.
    value.Expect(setting != std::end(kSettings), "the name of a remote setting");

    // Points to the member pointer if the field is text and is null for int and bool, hence the
    // double dereference below. An object such as {"a": 1} is kept as its JSON text, while a plain
    // string such as "225_345_285_375" goes through the other branch.
    const auto* text = std::get_if<std::string P::*>(&setting->field);
    if (text && value.IsObject()) {
      parameters.** text = value.Dump();
    } else {
      std::visit([&](auto field) { value.Into(parameters.*field); }, setting->field);
    }
  }
  // A new player who met the menu first would lose its coins when the first level grants the starting ones.
  json["iap_shop_level_appearance"].Expect(parameters.iap_shop_level_appearance >= kFirstLevelBeforeMenu,
                                           "2 or more, so that a new player starts in a level");
  return parameters;
}

}  // namespace brim
