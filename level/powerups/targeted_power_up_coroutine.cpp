/*
 * Runs one targeted use from start to end: it locks the board, shows the panel, checks for a touch
 * once a frame, then spends the unit and awaits the subclass's PlayEffect. A closed panel skips
 * the spending and the effect, but still unlocks the board and publishes the completion. OnDestroy
 * stops the routine's tweens and hides the panel at once, which also serves a use cancelled when
 * the scene is left.
 */
#include "level/powerups/targeted_power_up_coroutine.h"

#include <algorithm>

#include "core/camera/camera_manager.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/input/input_service.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/scene_service.h"
#include "core/settings/power_up_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/area_controller.h"
#include "level/game/game_manager.h"
#include "level/powerups/cell_picking.h"
#include "platform/base/log.h"

namespace brim {
namespace {

constexpr float kShakeMultiplier = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 10;

}  // namespace

// The name is kept as a view, so it must outlive the routine, as the literals of the subclasses
// do. The board is looked up here once, so the GameManager must already exist.
ATargetedPowerUpCoroutine::ATargetedPowerUpCoroutine(const PowerUpBlueprint& blueprint, std::string_view panel_name)
    : APowerUpCoroutine(blueprint), panel_name_(panel_name), board_(GameManager::Instance()->GetBoardController()) {}

Routine ATargetedPowerUpCoroutine::Execute() {
  // Leaves before any event or lock, so a refused use changes nothing.
  if (board_->IsLocked()) co_return;
  const EPowerUp type = blueprint().type;
  events::Publish(PowerUpUseStartedEvent{type});

  if (const auto& find_panel = GameManager::Instance()->hooks().power_up_use_panel) use_panel_ = find_panel(type);
  if (!use_panel_) {
    LogError("[UI] expected {} on usage coroutine", panel_name_);
    co_return;
  }
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(use_panel_);
  board_->Lock();
  // The runner outlives the scene, but the board and the tools do not.
  Keep(SceneService::Instance()->OnSceneLeaving.Subscribe(
      [this] { CoroutineService::Instance()->Cancel(shared_from_this()); }));

  // A touch that hits no valid target leaves this null and the wait goes on. A panel not visible
  // at the first end of frame counts as closed.
  CellComponent* target = nullptr;
  do {
    co_await EndOfFrame();
    if (IsPanelOpen()) target = TouchedTarget();
  } while (!target && IsPanelOpen());

  if (target) {
    HidePanel(/*immediately=*/false);
    Spend();
    // Set before the effect runs, because Miss clears it from inside PlayEffect.
    is_valid_ = true;
    co_await PlayEffect(target);
  } else {
    OnPanelClosed();
  }
  board_->Unlock();
  events::Publish(PowerUpUseCompletedEvent{.is_valid = is_valid_, .type = type});
}

void ATargetedPowerUpCoroutine::OnDestroy() {
  tween::KillAllOf(*this);
  // The panel is still null when Execute left early.
  if (use_panel_) HidePanel(/*immediately=*/true);
}

// A panel that the player has closed stays in front while it fades, and a touch then must not spend anything.
bool ATargetedPowerUpCoroutine::IsPanelOpen() const { return use_panel_->IsVisible() && !use_panel_->IsHiding(); }

void ATargetedPowerUpCoroutine::HidePanel(bool immediately) const {
  OverlayUIManager::Instance()->TryHideOverlayUIOrRemoveFromQueue(use_panel_, {}, immediately);
}

CellComponent* ATargetedPowerUpCoroutine::TouchedTarget() const {
  const InputService& input = *InputService::Instance();
  CellComponent* cell = input.IsTouchDown() ? PickCell(*board_, input.GetTouchPosition()) : nullptr;
  return cell && IsTarget(*cell) ? cell : nullptr;
}

void ATargetedPowerUpCoroutine::HitBlockers(const CellComponent& cell, EHitCause cause) {
  // Walks a copy, so a hit may remove blockers from the cell meanwhile. A blocker over three cells
  // of a row is recorded at the first and skipped at the other two, so the magnet hits it once.
  for (const Ref<ABlockerComponent>& blocker : cell.GetBlockerComponentsClone()) {
    if (!blocker || std::find(blockers_hit_.begin(), blockers_hit_.end(), blocker) != blockers_hit_.end()) continue;
    blockers_hit_.push_back(blocker);
    blocker->Hit(cause);
  }
}

void ATargetedPowerUpCoroutine::ShakeCamera() {
  CameraManager::Instance()->Shake(kShakeMultiplier, kShakeSeconds, kShakeVibrato);
}

void ATargetedPowerUpCoroutine::PlaceTool(Node& tool, Vec3 world_position) {
  // Without a parent, the position and scale set next are world values.
  tool.Detach();
  tool.SetPosition(world_position).SetScale(AreaController::ScaleFactor());
}

}  // namespace brim
