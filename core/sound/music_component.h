// Loops the music of a scene while the player's music switch is on. It needs the services, so the first scene has none.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class AudioSource;

class MusicComponent final : public Component {
 public:
  MusicComponent();

  bool IsPlaying() const;

 private:
  void OnCreate() override;
  void ApplyState();

  AudioSource& audio_source_;
};

}  // namespace brim
