// The classic race's reminders beside the home page's play button: an invitation to join with the time left in the
// window, or, once joined, the time left in the race. And a list of name cards in race order with the finish line,
// for a host that wants one.
#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/time/date_time.h"
#include "races/classic/classic_race_entry.h"

namespace brim {

class Text;
namespace kit {
class PlateButton;
}

// Counts down while it is active, and tells analytics when it shows and hides.
class UIClassicRaceReminder : public Component {
 public:
  enum class Kind { JoinRace, InRace };

  UIClassicRaceReminder(Kind kind, Text& time_left_label)
      : kind_(kind),
        time_left_label_(time_left_label),
        analytics_id_(kind == Kind::JoinRace ? "ClassicRace_Reminder_JoinRace" : "ClassicRace_Reminder_InRace") {}

  void UpdateTimerLabel(DateTime now) const;
  const Text& time_left_label() const { return time_left_label_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Kind kind_;
  Text& time_left_label_;
  std::string_view analytics_id_;
  Subscription timer_;
};

class UIClassicRaceStartGame : public Component {
 public:
  // Builds both reminders on its node, a slot of the home page's side.
  UIClassicRaceStartGame();

  void Refresh();
  void DisplayNone();
  void DisplayInRaceReminder();
  void DisplayJoinReminder();
  void OnJoinRaceButtonClicked();
  void OnConnectionStatusChange(bool is_connected);

 private:
  void OnEnable() override { Refresh(); }
  void ShowRaceScreen() const;

  kit::PlateButton* join_button_ = nullptr;
  Node& join_race_reminder_;
  Node& in_race_reminder_;
};

// The participants' cards from the last place up, the finish line above those who have not reached it.
class UIClassicRaceStartGameList : public Component {
 public:
  explicit UIClassicRaceStartGameList(Node& container, bool display_participants_in_order = true)
      : container_(container), display_participants_in_order_(display_participants_in_order) {}

  void Refresh();

 private:
  void OnEnable() override { Refresh(); }

  Node& container_;
  bool display_participants_in_order_;
};

}  // namespace brim
