// Two counters that are only a number: advert-skip tickets, and lives without a countdown or a plus button.
#pragma once

#include "interface/framework/counters/counter_panel.h"

namespace brim {

class UITicketPanel : public CounterPanel {
 public:
  UITicketPanel() : CounterPanel("icons/ticket") {}

  void UpdateContent() override;

 private:
  Subscription SubscribeToChanges() override;
};

class UIHeartPanel : public CounterPanel {
 public:
  UIHeartPanel() : CounterPanel("icons/heart") {}

  void UpdateContent() override;
  Node& GetHeartCenterRoot() { return GetTargetTransform(); }

 private:
  Subscription SubscribeToChanges() override;
};

}  // namespace brim
