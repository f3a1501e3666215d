// The level map: the player's level and the few after it. It gives a little to a drag and springs back.
#pragma once

#include <vector>

#include "interface/framework/ui_panel.h"
#include "interface/menu/map/level_map_layout.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

class UIALevelItem;

class UILevelsPanel : public UIPanel, public DragHandler {
 public:
  // The first badge stands on the node's bottom edge.
  explicit UILevelsPanel(int item_count);

  void Init() override;
  void GenerateItems();

  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

 private:
  void OnUpdate() override;
  void TryClearItems();

  int item_count_;
  LevelMapLayout parts_;
  std::vector<Ref<UIALevelItem>> level_items_;
  bool is_dragging_ = false;
  float target_scroll_position_ = 0;
};

}  // namespace brim
