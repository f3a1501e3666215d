// Plays one clip at a time, on the real clock. It falls silent when it is disabled or destroyed.
#pragma once

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace brim {

class AudioSource final : public Component {
 public:
  // Takes the place of whatever it was playing. Does nothing on an inactive source.
  void Play(std::shared_ptr<const AudioClip> clip, Playback playback = {}, float delay_seconds = 0);
  void Stop();
  // True during the delay too.
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  Routine BeginAfter(float seconds);
  void Begin();

  std::shared_ptr<const AudioClip> clip_;
  Playback playback_;
  RoutineHandle delay_;
  AudioOutput::Voice voice_ = AudioOutput::kNoVoice;
  double ends_at_ = 0;
};

}  // namespace brim
