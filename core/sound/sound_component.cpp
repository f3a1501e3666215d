/*
 * Plays one clip on a pooled player and starts a coroutine that waits out the clip and returns the
 * player to the pool. The wait is fixed when play begins, so stopping early does not shorten it.
 */
#include "core/sound/sound_component.h"

#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace brim {
namespace {

// A player that went back by other means in the meantime reads as none, so it is never given back twice.
class KillSoundCoroutine final : public ACoroutine {
 public:
  KillSoundCoroutine(SoundComponent& sound, float duration) : sound_component_(sound), duration_(duration) {}

 private:
  Routine Execute() override {
    co_await Seconds(duration_);
    // The Ref is resolved only after the wait, when the player may already be gone.
    PoolService::Instance()->Add(EPoolId::Sound, sound_component_.get());
  }

  Ref<SoundComponent> sound_component_;
  float duration_;
};

}  // namespace

SoundComponent::SoundComponent() : audio_source_(node().Add<AudioSource>()) {}

void SoundComponent::Play(std::shared_ptr<const AudioClip> clip, Playback playback, float delay_duration) {
  // Read before the clip is moved away below. A 1.2-second clip delayed by 0.5 holds its player
  // for 1.7 seconds.
  const float duration = clip->length() + delay_duration;
  audio_source_.Play(std::move(clip), playback, delay_duration);
  CoroutineService::Instance()->Run<KillSoundCoroutine>(*this, duration);
}

void SoundComponent::Stop() { audio_source_.Stop(); }

bool SoundComponent::IsPlaying() const { return audio_source_.IsPlaying(); }

void RegisterSoundTemplates() { RegisterPoolTemplate<SoundComponent>(EPoolId::Sound); }

}  // namespace brim
