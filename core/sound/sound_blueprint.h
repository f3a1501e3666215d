// What a sound key stands for. The definitions are data/sounds/sounds.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brim {

class AudioClip;
class JsonReader;

struct SoundBlueprint {
  std::string key;
  float volume = 1;
  float pitch = 1;
  // One is picked at random for each play.
  std::vector<std::shared_ptr<const AudioClip>> clips;
};

// Throws for a key that comes twice, a clip without a recipe and a volume or pitch out of range.
std::vector<SoundBlueprint> ReadSoundBlueprints(const JsonReader& list);

}  // namespace brim
