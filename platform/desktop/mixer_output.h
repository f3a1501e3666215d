// Sound through SDL2_mixer. Clips are synthesised on a thread of their own, so no frame ever waits for one.
#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace brim {

// For EngineConfig::audio_output. None, with one line in the log, when there is no sound card.
std::shared_ptr<AudioOutput> OpenMixerOutput();

}  // namespace brim
