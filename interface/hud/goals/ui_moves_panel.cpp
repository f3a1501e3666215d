/*
 * Shows the moves left and pulses the texts and the vignette when they run low. A level start
 * picks the number or the endless sign and stops the pulse; after that, each new count writes the
 * number and turns the pulse on or off. One flag records whether the pulse runs, so repeated calls
 * to start or stop it do nothing.
 */
#include "interface/hud/goals/ui_moves_panel.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "interface/hud/vignette.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr float kPulseSeconds = 0.35f;
constexpr float kPulsePunch = 0.1f;

Tween Throb(Text& text) { return tween::PunchScale(text.node(), Vec3(kPulsePunch), kPulseSeconds, 1); }

}  // namespace

void UIMovesPanel::Init() {
  UIPanel::Init();
  Keep(events::Subscribe(this, &UIMovesPanel::OnGameStateUpdated));
  Keep(events::Subscribe(this, &UIMovesPanel::OnMoveCounterUpdated));
}

// On an endless level the hidden label may still hold a number from an earlier one, so it is not
// read.
std::string_view UIMovesPanel::text() const { return is_endless_ ? std::string_view() : parts_.left_move_text.text(); }

void UIMovesPanel::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  is_endless_ = LevelService::Instance()->GetLevelBlueprint()->IsEndlessMoveCount();
  parts_.endless_image.node().SetActive(is_endless_);
  parts_.left_move_text.node().SetActive(!is_endless_);
  // A level that ended low on moves would otherwise pass its pulse on to the next.
  KillTensionAnimation();
}

void UIMovesPanel::OnMoveCounterUpdated(const MoveCounterUpdatedEvent& event) {
  // A revive grants moves even where none are counted.
  if (is_endless_) return;
  parts_.left_move_text.SetText(std::to_string(event.left_move));
  // The threshold itself already counts as low. A grant that lifts the count above it ends the
  // pulse.
  if (event.left_move <= CommonTypes::MIN_TENSION_MOVE_COUNT_THRESHOLD) {
    PlayTensionAnimation();
  } else {
    KillTensionAnimation();
  }
}

void UIMovesPanel::PlayTensionAnimation() {
  // Further low counts must not restart the loop, or the pulse would jump back with each move.
  if (std::exchange(is_tension_animation_playing_, true)) return;
  parts_.vignette_image.SetColor(kVignetteOff);
  tween::Sequence(*this)
      .SetId(*this)
      .Join(tween::Fade(parts_.vignette_image, 1, kPulseSeconds))
      .Join(Throb(parts_.header_text))
      .Join(Throb(parts_.left_move_text))
      .SetLoops(kForever, Loop::Yoyo);
}

void UIMovesPanel::KillTensionAnimation() {
  if (!std::exchange(is_tension_animation_playing_, false)) return;
  tween::Kill(*this);
  // The loop can be killed at any point of a pulse, so scales and vignette are put back by hand.
  parts_.header_text.node().SetScale(1);
  parts_.left_move_text.node().SetScale(1);
  parts_.vignette_image.SetColor(kVignetteOff);
}

}  // namespace brim
