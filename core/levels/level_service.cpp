/*
 * Keeps a pointer to the level in play and turns its start and its end into events. The player's
 * level doubles as the index into the flow's list, so raising it in Complete is what selects the
 * next level. Init must run first, since the look-ups read the flow, and a level must be open
 * before Complete or Fail, which read its id.
 */
#include "core/levels/level_service.h"

#include <fmt/format.h>

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/scenes/scene_service.h"
#include "core/settings/settings_service.h"

namespace brim {
namespace {

int PlayerLevel() { return PlayerService::Instance()->GetLevel(); }

}  // namespace

void LevelService::Init() { flow_blueprint_ = &SettingsService::Instance()->GetFlowBlueprint(); }

void LevelService::OpenLevel(bool load_scene) {
  // When the flow has no level for the player, the pointer becomes null and nothing is published
  // or loaded.
  level_blueprint_ = flow_blueprint_->GetLevelBlueprint(PlayerLevel());
  if (level_blueprint_) OpenLevel(*level_blueprint_, load_scene);
}

void LevelService::OpenLevel(const LevelBlueprint& level, bool load_scene) {
  level_blueprint_ = &level;
  events::Publish(LevelStartedEvent{GetLevelIndex(level)});
  if (load_scene) SceneService::Instance()->LoadScene(level.scene_name);
}

void LevelService::Complete() {
  // Taken before the increase, so that the events name the level just won and not the next one.
  const int index = PlayerLevel();
  PlayerService::Instance()->IncreaseLevel();
  PlayerService::Instance()->Save();
  events::Publish(LevelCompletedEvent{index});
  events::Publish(LevelEndEvent{index, level_blueprint_->id, "Completed"});
  OnLevelWon();
}

void LevelService::Fail(EFailReason reason) {
  const int index = PlayerLevel();
  events::Publish(LevelFailedEvent{index, reason});
  events::Publish(LevelEndEvent{index, level_blueprint_->id, fmt::format("Failed_{}", ToString(reason))});
  OnLevelLost();
}

int LevelService::GetLevelIndex(const LevelBlueprint& level) const {
  for (int index = 0; index <= GetMaxLevelIndex(); ++index) {
    // Compared by address: a copy of a flow level gives -1.
    if (flow_blueprint_->GetLevelBlueprint(index) == &level) return index;
  }
  return -1;
}

// An empty flow gives -1, so the loops up to this index do not run.
int LevelService::GetMaxLevelIndex() const { return static_cast<int>(flow_blueprint_->level_blueprints.size()) - 1; }

std::vector<const LevelBlueprint*> LevelService::GetLevelBlueprints(int count) const {
  std::vector<const LevelBlueprint*> levels;
  // Near the end of the flow the list is shorter than `count`, and past it empty.
  for (int index = PlayerLevel(); index <= GetMaxLevelIndex() && std::ssize(levels) < count; ++index) {
    levels.push_back(flow_blueprint_->GetLevelBlueprint(index));
  }
  return levels;
}

ELevelState LevelService::GetLevelState(const LevelBlueprint& level) const {
  return GetLevelIndex(level) == PlayerLevel() ? ELevelState::InProgress : ELevelState::Locked;
}

}  // namespace brim
