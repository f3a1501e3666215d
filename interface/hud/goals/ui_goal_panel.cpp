/*
 * Sets up the goal card each time the game state becomes Started: the level number, the
 * difficulty's badge and colours, then the rows of goals. The moves panel and the progress item
 * listen for the same event themselves, so Init has to reach them as well. ArrangeGoals decides
 * which rows show and where, and GenerateCounterItems then fills the lower one from the pool.
 */
#include "interface/hud/goals/ui_goal_panel.h"

#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/settings_service.h"
#include "interface/hud/goals/goal_items.h"
#include "interface/hud/goals/ui_moves_panel.h"
#include "interface/hud/level_type_look.h"
#include "platform/animation/animator.h"

namespace brim {
namespace {

constexpr Vec2 kOneRowSize{1050, 225};
constexpr Vec2 kTwoRowSize{1050, 375};
// The bar stands right of the middle, since its icon hangs over its left end.
constexpr float kProgressX = 27.5f;
constexpr float kUpperRowY = 75;
constexpr float kLowerRowY = -85;

// Halves the brightness but keeps the colour opaque, so (0.8, 0.4, 0.2) becomes (0.4, 0.2, 0.1)
// with alpha 1.
Color Halved(Color color) { return {color.r / 2, color.g / 2, color.b / 2, 1}; }

}  // namespace

void UIGoalPanel::Init() {
  UIPanel::Init();
  Keep(events::Subscribe(this, &UIGoalPanel::OnGameStateUpdated));
  layout_.moves_panel.Init();
  layout_.goal_progress_item.Init();
}

void UIGoalPanel::PlayRevealAnimation() const { layout_.animator.Play(GoalPanelLayout::ANIMATOR_REVEAL); }

void UIGoalPanel::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
  // Returns the tray to its place in the card, even if a reveal is still running.
  layout_.animator.Play(GoalPanelLayout::ANIMATOR_ROOT);
  ShowLevelType(level.type);
  // Stored levels count from zero, so level 0 is shown as 1.
  layout_.level_text.SetText(std::to_string(PlayerService::Instance()->GetLevel() + 1));
  ArrangeGoals(level);
}

void UIGoalPanel::ShowLevelType(ELevelType type) const {
  const auto [badge, color] = LookOf(type);
  layout_.level_type_text.SetText(badge);
  // The badge's background and text hang below the outline's node, so this one switch hides them
  // all.
  layout_.level_type_badge.outline.node().SetActive(!badge.empty());
  for (const auto& [outline, background] : {layout_.card, layout_.level_type_badge}) {
    outline.SetColor(Halved(color));
    background.SetColor(color);
  }
}

void UIGoalPanel::ArrangeGoals(const LevelBlueprint& level) const {
  const bool has_progress = level.rainbow_coin_counter > 0;
  const bool has_counters = !level.level_goal_data.empty();
  // Only a level with both kinds of goal needs the tall card, with the bar at 75 and the counters
  // at -85. A single kind sits at height 0 in the low card.
  const bool has_both = has_progress && has_counters;
  layout_.card.outline.node().SetSize(has_both ? kTwoRowSize : kOneRowSize);
  layout_.goal_progress_item.node().SetPosition(kProgressX, has_both ? kUpperRowY : 0).SetActive(has_progress);
  layout_.goals_parent.SetPosition(0, has_both ? kLowerRowY : 0).SetActive(has_counters);
  GenerateCounterItems();
}

void UIGoalPanel::GenerateCounterItems() const {
  const GameSettings& settings = SettingsService::Instance()->GetGameSettings();
  for (const auto& [id, amount] : LevelService::Instance()->GetLevelBlueprint()->level_goal_data) {
    // Goals unknown to the settings get no item and take up no room in the row.
    if (const GoalBlueprint* blueprint = settings.GetGoalBlueprint(id)) {
      PoolService::Instance()
          ->Spawn<UIGoalCounterItem>(EPoolId::GoalCounterItem, layout_.goals_parent)
          .Init(amount, *blueprint);
    }
  }
  // Runs after the loop because the scale depends on how many children the row has.
  FitGoalRow(layout_.goals_parent);
}

}  // namespace brim
