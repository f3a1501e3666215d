// The row of power-up buttons under the board. It fills itself at every level start, except on bonus levels, and fades
// out while a stack is dragged. The buttons stand in the order they unlock, whatever order the flow lists them in.
#pragma once

#include <vector>

#include "core/player/rewards.h"
#include "interface/framework/ui_panel.h"

namespace brim {

class UIPowerUpItem;

// Builds itself in its node, a strip along the bottom of the safe area.
class UIPowerUpsPanel : public UIPanel {
 public:
  UIPowerUpsPanel();

  void Init() override;
  void GenerateItems();
  // None when this level has no such button.
  UIPowerUpItem* GetPowerUpItem(EPowerUp type) const;

 private:
  void PlaceInUnlockOrder();

  Node& shelf_;
  Node& items_parent_;
  std::vector<Ref<UIPowerUpItem>> power_up_items_;
};

void RegisterPowerUpBarTemplates();

}  // namespace brim
