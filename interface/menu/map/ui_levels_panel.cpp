/*
 * Fills the level map with pooled badges and moves their column while the player drags.
 * GenerateItems first returns the old badges to their pools, then spawns one for each level it is
 * given. During a drag OnDrag only moves a target, and OnUpdate brings the column towards it frame
 * by frame. Letting go hands the column to a tween that takes it back to zero.
 */
#include "interface/menu/map/ui_levels_panel.h"

#include <algorithm>

#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "interface/menu/map/ui_level_item.h"
#include "platform/draw/screen.h"

namespace brim {
namespace {

constexpr float kScrollSpeed = 0.7f;
constexpr float kMinScrollPosition = -260;
constexpr float kMaxScrollPosition = 140;
// The share of the remaining way that a second would cover.
constexpr float kFollowRate = 5;
constexpr float kReturnSeconds = 0.25f;

}  // namespace

UILevelsPanel::UILevelsPanel(int item_count) : item_count_(item_count), parts_(BuildLevelMap(node())) {}

void UILevelsPanel::Init() {
  UIPanel::Init();
  GenerateItems();
}

void UILevelsPanel::GenerateItems() {
  TryClearItems();
  const LevelService& level_service = *LevelService::Instance();
  const auto levels = level_service.GetLevelBlueprints(item_count_);
  for (const LevelBlueprint* level : levels) {
    auto& item = PoolService::Instance()->Spawn<UIALevelItem>(level->GetPoolId(), parts_.items_content);
    item.Init(*level, level_service.GetLevelState(*level));
    level_items_.push_back(item);
  }
  // With 7 levels for 10 places the ribbon shows, and its index puts it behind the badges, at the
  // top of the upward column. With all 10 it is hidden.
  parts_.coming_soon.SetActive(std::ssize(levels) < item_count_).SetSiblingIndex(item_count_);
}

void UILevelsPanel::TryClearItems() {
  // The list is emptied before the badges are handed back, and references that no longer point to
  // a badge are skipped.
  for (UIALevelItem* item : std::exchange(level_items_, {})) {
    if (item) PoolService::Instance()->Add(item->GetPoolId(), item);
  }
}

void UILevelsPanel::OnBeginDrag(const PointerEvent&) { is_dragging_ = true; }

void UILevelsPanel::OnDrag(const PointerEvent& event) {
  // The pointer's movement is turned into canvas units and then damped: 100 units of drag move the
  // target by 70.
  const float step = event.delta.y / Screen::Instance().CanvasScale() * kScrollSpeed;
  target_scroll_position_ = std::clamp(target_scroll_position_ + step, kMinScrollPosition, kMaxScrollPosition);
}

void UILevelsPanel::OnEndDrag(const PointerEvent&) {
  // Ends an earlier return that is still running, so that two tweens never pull at the column
  // together.
  tween::Kill(*this);
  tween::MoveLocalY(parts_.items_content, 0, kReturnSeconds).SetId(*this);
  is_dragging_ = false;
  target_scroll_position_ = 0;
}

void UILevelsPanel::OnUpdate() {
  if (!is_dragging_) return;
  // A frame of 0.02 s covers a tenth of the remaining way. From 0.2 s on the share is held at 1,
  // so a slow frame lands on the target and does not overshoot it.
  const float share = std::min(Clock::Instance().delta() * kFollowRate, 1.0f);
  parts_.items_content.SetPosition(0, Lerp(parts_.items_content.position().y, target_scroll_position_, share));
}

}  // namespace brim
