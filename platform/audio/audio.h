// The clips of data/sounds, and the way from audio sources to the engine's output, if it has one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/base/signal.h"

namespace brim {

class Audio {
 public:
  using Clips = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

  static Audio& Instance();

  // The first call reads and checks every recipe, and throws a JsonError for a wrong one.
  const Clips& clips();
  // None for an unknown name.
  std::shared_ptr<const AudioClip> FindClip(std::string_view name);

  void Prepare(const std::shared_ptr<const AudioClip>& clip) const;
  AudioOutput::Voice Start(const std::shared_ptr<const AudioClip>& clip, Playback playback) const;
  void Stop(AudioOutput::Voice voice) const;

  // Every clip that begins to sound, with or without an output.
  Signal<const AudioClip&, Playback> started;

 private:
  Clips clips_;
};

}  // namespace brim
