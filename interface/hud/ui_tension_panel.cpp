/*
 * Recounts the reachable free cells after each merge and each collected item, then starts or stops
 * a looping fade of the vignette. The panel is the id of its own tweens, so killing by that id
 * leaves one fade at a time on the image.
 */
#include "interface/hud/ui_tension_panel.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "interface/hud/vignette.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/holder/gate_component.h"
#include "platform/draw/image.h"

namespace brim {
namespace {

constexpr float kPulseSeconds = 0.5f;

// Counts each gate's cells in order up to the first that is filled or locked. Empty, empty,
// filled, empty adds 2, not 3, because the last cell lies behind the filled one.
int CountReachableCells(const BoardController& board) {
  int count = 0;
  for (const auto& gate : board.GetGateComponents()) {
    for (const auto& cell : gate->GetCellComponents()) {
      if (!cell->IsEmpty() || cell->HasLockerBlocker()) break;
      ++count;
    }
  }
  return count;
}

}  // namespace

UITensionPanel::UITensionPanel() : vignette_image_(AddVignette(node())) {}

void UITensionPanel::Init() {
  UIPanel::Init();
  Keep(events::Subscribe<BoardMergedEvent>([this](const auto&) { CheckBoard(); }));
  Keep(events::Subscribe<ItemCollectedEvent>([this](const auto&) { CheckBoard(); }));
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const auto&) { StopAnimation(); }));
}

void UITensionPanel::CheckBoard() {
  const int free_cells = CountReachableCells(GameManager::Instance()->GetBoardController());
  if (free_cells <= CommonTypes::MIN_TENSION_BOARD_CELL_THRESHOLD) {
    PlayAnimation();
  } else {
    StopAnimation();
  }
}

void UITensionPanel::PlayAnimation() {
  // The old value is tested, so repeated calls leave a running pulse undisturbed.
  if (std::exchange(is_playing_, true)) return;
  tween::Kill(*this);
  // A fade-out cut short leaves some alpha behind; starting from zero gives the pulse its full
  // swing.
  vignette_image_.SetColor(kVignetteOff);
  tween::Fade(vignette_image_, 1, kPulseSeconds).SetLoops(kForever, Loop::Yoyo).SetId(*this);
}

void UITensionPanel::StopAnimation() {
  if (!std::exchange(is_playing_, false)) return;
  tween::Kill(*this);
  tween::Fade(vignette_image_, 0, kPulseSeconds).SetId(*this);
}

}  // namespace brim
