// Everything about the player that the save file holds. Only PlayerService changes it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/storage/data_service.h"

namespace brim {

namespace Product {
// The stock of one power-up.
struct ProductData {
  int id = 0;
  int amount = 0;
};
}  // namespace Product

struct PlayerData final : IData {
  static constexpr std::string_view kTypeName = "PlayerData";

  // The 0-based index of the current level.
  int level = 0;
  bool has_granted_initial_lives = false;
  int lives = 5;
  // Dates are packed (DateTime::ToBinary), and 0 is none.
  std::int64_t last_lives_refill_binary_date_time = 0;
  int ticket = 0;
  // Replaced by the remote starting balance when the first level is set up.
  int currency = 1000;
  bool sound_state = true;
  bool music_state = true;
  bool vibration_state = true;
  // None until the first grant; then one entry for each kind held.
  std::optional<std::vector<Product::ProductData>> products;
  // Set while the game is out of focus during a level. A start that finds it set costs a life.
  bool has_quit_during_gameplay = false;
  int sessions_count = 0;
  // These two are only carried from one save to the next.
  bool starter_pack_introduced_for_first_time = false;
  int starter_pack_last_automatic_trigger_at_session_count = 0;
  // The local midnight of the day that the next field counts.
  std::int64_t occurrence_of_coin_usage_tracked_on_day = 0;
  int occurrence_of_coin_usage_on_current_day = 0;

  std::string_view GetDataKey() const override;
  Json ToJson() const override;
  // Missing members keep their defaults and unknown ones are ignored.
  static PlayerData FromJson(const JsonReader& json);
};

}  // namespace brim
