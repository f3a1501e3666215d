// A sound and a haptic pattern together, which is how most of the game answers the player.
#pragma once

#include <string_view>

#include "platform/services/device.h"

namespace brim {

void PlayFeedback(std::string_view sound_key, HapticPreset preset = HapticPreset::LightImpact);
// A haptic without a sound.
void PlayHaptic(HapticPreset preset = HapticPreset::LightImpact);
// At the end of the frame, once however many ask.
void PlayFeedbackNextFrame(std::string_view sound_key, HapticPreset preset = HapticPreset::LightImpact);

}  // namespace brim
