// The classic race's button on the home page: locked with its level, the time left, the player's place, a bar of
// levels won out of the levels to beat, and a claim or finished label. It stores what it showed last, so that the
// levels won since then can fly into it when the player comes back to the menu.
#pragma once

#include <optional>

#include "races/classic/classic_race_screen_state.h"
#include "races/shared/race_button_layout.h"

namespace brim {

class UIClassicRaceButton : public Component {
 public:
  UIClassicRaceButton();

  // What the button shows, loaded on first use.
  const ClassicRaceButtonState& State();
  void UpdateStateAndDisplay(const ClassicRaceManager& manager);
  // Plays the change of score since the stored snapshot, which is stored once it has played. False when nothing
  // changed in the same entry.
  bool UpdateStateAndDisplayWithAnimation(const ClassicRaceManager& manager);
  void DisplayState();
  void DisplayNotificationGo(bool show) const { layout_.badge.node.SetActive(show); }
  void SetInteractable(bool interactable) const { layout_.button.SetInteractable(interactable); }

  const RaceButtonLayout& layout() const { return layout_; }
  const Text& position_label() const { return position_label_; }

 private:
  void OnButtonClick();
  void UpdateTimerLabel(DateTime now);
  void Save() const;

  RaceButtonLayout layout_;
  Node& position_go_;
  Text& position_label_;
  std::optional<ClassicRaceButtonState> state_;
};

}  // namespace brim
