/*
 * Loads the named clips on first use and passes playback on to the engine's output. Without an
 * output, Prepare and Stop do nothing and Start returns kNoVoice, so callers need no check of
 * their own.
 */
#include "platform/audio/audio.h"

#include "platform/engine.h"
#include "platform/storage/assets.h"

namespace brim {
namespace {

AudioOutput* Output() { return Engine::Instance().config().audio_output.get(); }

Audio::Clips LoadClips() {
  const Instruments instruments = ReadInstruments(ReadAssetJson("sounds/instruments.json"));
  Audio::Clips clips;
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("sounds/recipes"))) {
    if (file.path().extension() != ".json") continue;
    for (const auto& [name, recipe] : ReadAssetJson("sounds/recipes/" + file.path().filename().string()).Members()) {
      // Names share one map across all recipe files, so a clip may not repeat a name from another
      // file either.
      recipe.Expect(!clips.contains(name), "a name of its own");
      clips[name] = std::make_shared<const AudioClip>(name, ReadRecipe(recipe, instruments));
    }
  }
  return clips;
}

}  // namespace

Audio& Audio::Instance() { return Engine::Global<Audio>(); }

const Audio::Clips& Audio::clips() {
  if (clips_.empty()) clips_ = LoadClips();
  return clips_;
}

std::shared_ptr<const AudioClip> Audio::FindClip(std::string_view name) {
  // The call to clips() loads the map if need be, so it has to come before `clips_` is compared
  // against.
  const auto found = clips().find(name);
  return found == clips_.end() ? nullptr : found->second;
}

void Audio::Prepare(const std::shared_ptr<const AudioClip>& clip) const {
  if (Output()) Output()->Prepare(clip);
}

AudioOutput::Voice Audio::Start(const std::shared_ptr<const AudioClip>& clip, Playback playback) const {
  // Raised before the output is consulted, so listeners hear of a clip even in a silent engine.
  started(*clip, playback);
  return Output() ? Output()->Start(clip, playback) : AudioOutput::kNoVoice;
}

void Audio::Stop(AudioOutput::Voice voice) const {
  if (Output() && voice != AudioOutput::kNoVoice) Output()->Stop(voice);
}

}  // namespace brim
