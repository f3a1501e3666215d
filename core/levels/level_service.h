// Opens the player's level, announces how it ends, and moves the player on after a win.
#pragma once

#include <vector>

#include "core/container/dependency_container.h"
#include "core/levels/game_state.h"
#include "core/levels/level_blueprint.h"
#include "platform/base/signal.h"

namespace brim {

struct FlowBlueprint;

class LevelService : public Service<LevelService> {
 public:
  // Raised after the level's events. The races listen here.
  Signal<> OnLevelWon;
  Signal<> OnLevelLost;

  void Init() override;

  // Publishes LevelStartedEvent and then, if asked, loads the level's scene.
  void OpenLevel(bool load_scene);
  // `level` must outlive its play.
  void OpenLevel(const LevelBlueprint& level, bool load_scene);
  void Retry() { OpenLevel(false); }

  // Both need an open level. Only Complete saves.
  void Complete();
  void Fail(EFailReason reason);

  // None until a level has been opened.
  const LevelBlueprint* GetLevelBlueprint() const { return level_blueprint_; }
  const FlowBlueprint& GetFlowBlueprint() const { return *flow_blueprint_; }
  // -1 for a level that is not the flow's.
  int GetLevelIndex(const LevelBlueprint& level) const;
  int GetMaxLevelIndex() const;
  // At most `count`, from the player's level on.
  std::vector<const LevelBlueprint*> GetLevelBlueprints(int count) const;
  ELevelState GetLevelState(const LevelBlueprint& level) const;

 private:
  const FlowBlueprint* flow_blueprint_ = nullptr;
  const LevelBlueprint* level_blueprint_ = nullptr;
};

}  // namespace brim
