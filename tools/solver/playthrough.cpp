#include "tools/solver/playthrough.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/input/input_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/ui_advance_highlight_panel.h"
#include "level/game/game_manager.h"
#include "tools/driver/level_report.h"

namespace brim {
namespace {

// The widgets that put an announcement or a hint away without giving or spending anything on the board.
constexpr std::array kDismissals{"Close", "Continue", "Claim", "Skip"};
// Looking for them walks the whole scene, so it is not done every frame.
constexpr int kFramesBetweenLooks = 10;

}  // namespace

// A highlight that waits for a throw lets the touches through its holes.
bool IsPlayersTurn() {
  const TutorialStep* step = RunningLevel().GetCurrentTutorialStep();
  const OverlayUIManager& overlays = *OverlayUIManager::Instance();
  const bool is_clear = !overlays.HasAnyOverlayUIVisible() ||
                        overlays.OverlayOnForeground() == overlays.GetOverlayUIOrNull<UIAdvanceHighlightPanel>();
  return InputService::Instance()->IsEnable() && is_clear && !(step && step->goal == ETutorialGoal::AutoSkip);
}

int CountThrows(std::string_view line) { return static_cast<int>(line.size() - std::ranges::count(line, kSwapAction)); }

Playthrough::Playthrough(Driver& driver) : driver_(driver), player_([&driver] { driver.Step(); }) { AwaitTurn(); }

void Playthrough::Play(std::string_view actions) {
  for (const char action : actions) {
    if (IsOver()) return;
    line_ += action;
    if (action == kSwapAction) {
      player_.Swap();
    } else if (!player_.Throw(action - ThrowAction(0))) {
      throw DriverError(fmt::format("the last throw of {} was refused:\n{}", line_, DescribeLevel()));
    }
    AwaitTurn();
  }
}

bool Playthrough::IsOver() const { return !RunningLevel().IsPlaying(); }

bool Playthrough::IsWon() const { return RunningLevel().GetGameState() == EGameState::Win; }

void Playthrough::AwaitTurn() {
  const auto is_ready = [this] {
    if (IsOver() || (LevelPlayer::IsSettled() && IsPlayersTurn())) return true;
    if (OverlayUIManager::Instance()->HasAnyOverlayUIVisible() &&
        Clock::Instance().frame() % kFramesBetweenLooks == 0) {
      const auto found = std::ranges::find_if(kDismissals, [this](const char* name) { return driver_.CanTap(name); });
      if (found != kDismissals.end()) driver_.Tap(*found);
    }
    return false;
  };
  driver_.RunUntil(is_ready, fmt::format("the turn after \"{}\"", line_), 4 * Driver::kPatience);
}

}  // namespace brim
