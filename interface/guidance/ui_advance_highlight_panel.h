// The screen of an advanced highlight: a dimmed sheet with holes over what the step shows, a text bubble and a skip
// button. Whether it takes the touches that fall on it is the step's choice.
#pragma once

#include <string_view>
#include <vector>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/guidance/highlight_panel_layouts.h"

namespace brim {

// One hole; it fades shut when killed and then goes.
class UIAdvanceHighlightMask final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  void SetPosition(Vec2 position) const { node().SetPosition(position.x, position.y); }
  void SetSize(Vec2 size) const { node().SetSize(size); }
  void Kill();

 private:
  void OnDestroy() override;
};

class UIAdvanceHighlightPanel final : public OverlayUIScreenBase {
 public:
  UIAdvanceHighlightPanel();

  void Hide(Action on_completed = {}, bool immediately = false) override;

  void SetSkipText(std::string_view text) const;
  void SetDescriptionText(std::string_view text) const;
  // When set, the panel takes the touches that fall on it, and the level hears them as touches on the interface.
  void SetIgnoreRaycast(bool state) const;

  // At `position` in the root parent's space.
  void AddMask(Vec2 position, Vec2 size);
  // The mask added index-th since they were last cleared, or none.
  const Node* GetAdvanceHighlightMask(int index) const;
  void ClearMasks();
  void SetTextBubbleTransform(Vec2 position, Vec2 pivot, Vec2 anchor_min, Vec2 anchor_max, Vec3 scale,
                              float width) const;

  void EnableSkipButton();
  void DisableSkipButton();
  Node& GetRootParent() const { return layout_.root_parent; }

 private:
  void OnHideCompleted() override;
  void OnDestroy() override;

  AdvanceHighlightLayout layout_;
  std::vector<Ref<UIAdvanceHighlightMask>> advance_highlight_masks_;
};

}  // namespace brim
