// Where sound leaves the engine. An engine without an output is silent and never synthesises a sample.
#pragma once

#include <cstdint>
#include <memory>

namespace brim {

class AudioClip;

// How a clip is played. Pitch is a factor of speed too.
struct Playback {
  float volume = 1;
  float pitch = 1;
  bool looping = false;
};

class AudioOutput {
 public:
  using Voice = std::uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioOutput() = default;

  // Says that the clip will be wanted, so that its samples can be made ahead of time.
  virtual void Prepare(std::shared_ptr<const AudioClip> clip) = 0;
  virtual Voice Start(std::shared_ptr<const AudioClip> clip, Playback playback) = 0;
  // Harmless on a voice that has ended.
  virtual void Stop(Voice voice) = 0;
};

}  // namespace brim
