// Haptic patterns, while the player's switch is on and the device can play them.
#pragma once

#include "core/container/dependency_container.h"
#include "core/sound/end_of_frame_requests.h"
#include "platform/services/device.h"

namespace brim {

class VibrationService : public Service<VibrationService> {
 public:
  void Haptic(HapticPreset preset_type);
  // Plays at the end of this frame, once however often it is asked for. The switch counts then, not now.
  void HapticNextFrame(HapticPreset preset_type);

  // The switch is on and the device supports haptics.
  bool GetState() const;
  void UpdateState(bool state);

 private:
  EndOfFrameRequests<HapticPreset> haptic_next_frame_vibration_coroutines_;
};

}  // namespace brim
