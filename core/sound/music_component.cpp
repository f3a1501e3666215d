/*
 * Plays or stops one looping audio source according to the player's music switch, read anew from
 * SoundService at each change.
 */
#include "core/sound/music_component.h"

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/sound/sound_service.h"
#include "platform/audio/audio_source.h"

namespace brim {

MusicComponent::MusicComponent() : audio_source_(node().Add<AudioSource>()) {}

bool MusicComponent::IsPlaying() const { return audio_source_.IsPlaying(); }

void MusicComponent::OnCreate() {
  Keep(events::Subscribe<MusicStateUpdatedEvent>([this](const auto&) { ApplyState(); }));
  // The event only tells of later changes, so the current state is applied once by hand.
  ApplyState();
}

void MusicComponent::ApplyState() {
  const SoundService& sound = *SoundService::Instance();
  if (sound.GetMusicState()) {
    audio_source_.Play(sound.GetMusic(), {.looping = true});
  } else {
    audio_source_.Stop();
  }
}

}  // namespace brim
