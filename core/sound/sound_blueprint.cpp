/*
 * Builds the sound list from JSON and checks each entry as it is read, so a bad one is reported at
 * its own place in the file.
 */
#include "core/sound/sound_blueprint.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/storage/json.h"

namespace brim {

std::vector<SoundBlueprint> ReadSoundBlueprints(const JsonReader& list) {
  std::vector<SoundBlueprint> sounds;
  for (const JsonReader& item : list.Items()) {
    item.ExpectOnly({"Key", "Volume", "Pitch", "Clips"});
    SoundBlueprint sound{item["Key"].String()};
    // Runs before this sound joins the list, so it cannot match itself.
    item["Key"].Expect(std::ranges::count(sounds, sound.key, &SoundBlueprint::key) == 0, "a key of its own");
    item["Volume"].Into(sound.volume);
    item["Volume"].Expect(sound.volume >= 0 && sound.volume <= 1, "a volume from 0 to 1");
    item["Pitch"].Into(sound.pitch);
    // SoundComponent goes back to its pool after the clip's plain length: at pitch 0.5 a 2-second
    // clip would need 4 seconds.
    item["Pitch"].Expect(sound.pitch >= 1, "a pitch of 1 or more, as a slowed clip would be cut short");
    for (const JsonReader& name : item["Clips"].Items()) {
      sound.clips.push_back(Audio::Instance().FindClip(name.String()));
      name.Expect(sound.clips.back() != nullptr, "the name of a recipe");
    }
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

}  // namespace brim
