// One pooled sound player. It gives itself back when its clip has ended, so hold it by Ref.
#pragma once

#include <memory>

#include "core/pools/poolable.h"
#include "platform/audio/audio_output.h"

namespace brim {

class AudioSource;

class SoundComponent final : public Component, public IPoolableCallback {
 public:
  SoundComponent();

  void Play(std::shared_ptr<const AudioClip> clip, Playback playback, float delay_duration);
  // Silent at once; the player still goes back when the clip would have ended.
  void Stop();
  bool IsPlaying() const;

  void OnSpawn() override {}
  void OnRecycle() override { OnPooled(); }

  Signal<> OnPooled;

 private:
  AudioSource& audio_source_;
};

void RegisterSoundTemplates();

}  // namespace brim
