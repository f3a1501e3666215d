/*
 * Keeps one voice and its expected end, which is worked out from the clip's length instead of
 * being asked of the output.
 */
#include "platform/audio/audio_source.h"

#include <limits>

#include "platform/audio/audio.h"
#include "platform/scene/node.h"

namespace brim {

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, Playback playback, float delay_seconds) {
  // Comes before the checks, so a null clip still silences the previous one.
  Stop();
  if (!clip || !enabled() || !node().active_in_hierarchy()) return;
  clip_ = std::move(clip);
  playback_ = playback;
  if (delay_seconds > 0) {
    delay_ = StartRoutine(BeginAfter(delay_seconds));
  } else {
    Begin();
  }
}

void AudioSource::Stop() {
  delay_.Stop();
  Audio::Instance().Stop(std::exchange(voice_, AudioOutput::kNoVoice));
  ends_at_ = 0;
}

bool AudioSource::IsPlaying() const { return delay_.IsRunning() || Clock::Instance().now(TimeBase::Real) < ends_at_; }

Routine AudioSource::BeginAfter(float seconds) {
  co_await RealSeconds(seconds);
  Begin();
}

void AudioSource::Begin() {
  // Pitch shortens the clip: 3 seconds at pitch 1.5 end after 2. A loop plays until Stop sets the
  // end back to 0.
  ends_at_ = playback_.looping ? std::numeric_limits<double>::infinity()
                               : Clock::Instance().now(TimeBase::Real) + clip_->length() / playback_.pitch;
  voice_ = Audio::Instance().Start(clip_, playback_);
}

}  // namespace brim
