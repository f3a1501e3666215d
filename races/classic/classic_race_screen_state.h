// What the classic race's home button and progression screen showed last, kept between runs so that the change since
// then can be played when the player comes back to the menu. A damaged text reads as the default record.
#pragma once

#include <string_view>
#include <vector>

#include "races/classic/classic_race_entry.h"

namespace brim {

class ClassicRaceManager;

struct ClassicRaceButtonState {
  static constexpr std::string_view kKey = "CLASSIC_RACE_BUTTON_STATE";

  bool is_participating = false;
  bool is_locked = false;
  bool is_lock_visible = false;
  int entry_index = 0;
  SerializableDateTime end_time_utc;
  int levels_to_beat = 0;
  int player_score = 0;
  int player_position = 0;
  bool is_reward_available = false;
  ClassicRaceEndStates end_state = ClassicRaceEndStates::None;

  static ClassicRaceButtonState Load();
  void Save() const;
  // The manager's values as they are now.
  void Take(const ClassicRaceManager& manager);

  static ClassicRaceButtonState Read(const JsonReader& json);
  Json Write() const;
};

struct ClassicRaceProgressionScreenState {
  static constexpr std::string_view kKey = "CLASSIC_RACE_PROGRESSION_SCREEN_STATE";

  bool is_participating = false;
  int entry_index = 0;
  SerializableDateTime end_time_utc;
  int levels_to_beat = 0;
  std::vector<ClassicRaceParticipant> participants;
  std::vector<ClassicRaceParticipant> sorted_participants;
  ClassicRaceEndStates end_state = ClassicRaceEndStates::None;
  bool is_reward_claimed = false;

  static ClassicRaceProgressionScreenState Load();
  void Save() const;
  void Take(const ClassicRaceManager& manager);
  // -1 for an id that the race order lacks.
  int GetPosition(std::string_view player_id) const;

  static ClassicRaceProgressionScreenState Read(const JsonReader& json);
  Json Write() const;
};

}  // namespace brim
