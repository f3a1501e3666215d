/*
 * Passes each request on to the sound and vibration services. Each service is looked up and tested
 * on its own, so a missing one neither stops the other nor fails the caller.
 */
#include "core/sound/feedback.h"

#include "core/sound/sound_service.h"
#include "core/sound/vibration_service.h"

namespace brim {

void PlayFeedback(std::string_view sound_key, HapticPreset preset) {
  if (auto* sound = SoundService::Instance()) sound->Play(sound_key);
  if (auto* vibration = VibrationService::Instance()) vibration->Haptic(preset);
}

void PlayHaptic(HapticPreset preset) {
  if (auto* vibration = VibrationService::Instance()) vibration->Haptic(preset);
}

void PlayFeedbackNextFrame(std::string_view sound_key, HapticPreset preset) {
  if (auto* sound = SoundService::Instance()) sound->PlayNextFrame(sound_key);
  if (auto* vibration = VibrationService::Instance()) vibration->HapticNextFrame(preset);
}

}  // namespace brim
