// Sound effects by key (the SFX_ names of CommonTypes), and the player's sound and music switches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/container/dependency_container.h"
#include "core/sound/end_of_frame_requests.h"
#include "core/sound/sound_blueprint.h"
#include "core/sound/sound_component.h"
#include "platform/base/random.h"

namespace brim {

class SoundService : public Service<SoundService> {
 public:
  void Init() override;

  // The player that plays it; none, without a word, while the switch is off or for a key without a clip.
  SoundComponent* Play(std::string_view key, float delay_duration = 0);
  // Plays at the end of this frame, once however often it is asked for.
  void PlayNextFrame(std::string_view sound_key);

  bool GetState() const;
  bool GetMusicState() const;
  // Sounds that are playing go on to their end.
  void UpdateState(bool state);
  void UpdateMusicState(bool state);

  const std::vector<SoundBlueprint>& GetSoundBlueprints() const { return sound_blueprints_; }
  const std::shared_ptr<const AudioClip>& GetMusic() const { return music_; }

  // Carries the key of every sound that is given a player.
  Signal<const std::string&> played;

 private:
  std::vector<SoundBlueprint> sound_blueprints_;
  std::shared_ptr<const AudioClip> music_;
  EndOfFrameRequests<std::string> play_next_frame_sound_coroutines_;
  // Its own source, so that the sound switch cannot change the numbers that play draws.
  Random random_{1};
};

}  // namespace brim
