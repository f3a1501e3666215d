// The player's lives, less those still flying to a counter (OnTheWay), or, while unlimited lives run, the time they
// have left.
#pragma once

#include "interface/framework/counters/counter_panel.h"

namespace brim {

// "59:59", and from an hour on "01:00:05". Days count as hours.
std::string FormatUnlimitedLivesTime(int seconds);

class UILivesPanel : public CounterPanel {
 public:
  // An interactable counter shows a plus button whenever lives can be refilled.
  explicit UILivesPanel(bool is_interactable = true);

  void Init() override;
  void UpdateContent() override;
  // Publishes LivesRefillRequestedEvent.
  void OnPlusButtonPressed();

 private:
  Subscription SubscribeToChanges() override;
  void OnEnable() override { StartRoutine(Tick()); }
  void OnDestroy() override;
  Routine Tick();
  void UpdateTextWithUnlimitedLives(int seconds);

  Subscription landings_;
  bool is_interactable_;
  const Sprite lives_icon_{"icons/heart"};
  const Sprite unlimited_lives_icon_{"icons/heart_unlimited"};
};

}  // namespace brim
