// A full-screen panel that reveals rewards one by one, then grants them and closes.
#pragma once

#include <string>
#include <vector>

#include "core/player/rewards.h"
#include "interface/framework/ui_panel.h"
#include "platform/services/resource_flow.h"

namespace brim {

class Text;

// Its node must fill a canvas. A second one destroys itself.
class RewardsDisplay : public UIPanel {
 public:
  static RewardsDisplay* Instance();

  RewardsDisplay();

  // `rewards_reason` is the item type that analytics hear of.
  void ShowRewards(std::vector<RewardInfos> rewards, std::string_view label_on_top, std::string rewards_reason,
                   ResourceFlowReason resource_flow_reason);

 private:
  void OnCreate() override;
  Routine Reveal(std::vector<RewardInfos> rewards, std::string source, ResourceFlowReason reason);

  Text& event_name_label_;
  Node& rewards_parent_;
};

}  // namespace brim
