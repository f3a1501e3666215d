/*
 * Plays haptics after checking the switch and the device at the moment of playing.
 */
#include "core/sound/vibration_service.h"

#include "core/player/player_service.h"

namespace brim {

void VibrationService::Haptic(HapticPreset preset_type) {
  if (GetState()) Device::Instance().PlayHaptic(preset_type);
}

void VibrationService::HapticNextFrame(HapticPreset preset_type) {
  // Requests merge by preset: two for LightImpact in one frame give one pulse, while a different
  // preset still plays beside it.
  haptic_next_frame_vibration_coroutines_.Request(preset_type, [this](HapticPreset preset) { Haptic(preset); });
}

bool VibrationService::GetState() const {
  const PlayerService* player = PlayerService::Instance();
  return player && player->GetVibrationState() && Device::Instance().SupportsHaptics();
}

void VibrationService::UpdateState(bool state) { PlayerService::Instance()->UpdateVibrationState(state); }

}  // namespace brim
