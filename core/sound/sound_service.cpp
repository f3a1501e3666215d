/*
 * Turns a sound key into a playing clip: it finds the blueprint, draws one of its clips, takes a
 * pooled player and starts it with the blueprint's volume and pitch. Init has to run first, as it
 * fills the pool and reads the definitions. The switches themselves live in PlayerService; here
 * they are only read and passed on.
 */
#include "core/sound/sound_service.h"

#include <algorithm>

#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "platform/audio/audio.h"
#include "platform/storage/assets.h"

namespace brim {
namespace {

constexpr int kWarmPlayers = 10;

}  // namespace

void SoundService::Init() {
  PoolService::Instance()->WarmUp(EPoolId::Sound, kWarmPlayers);

  const JsonReader sounds = ReadAssetJson("sounds/sounds.json");
  sound_blueprints_ = ReadSoundBlueprints(sounds["SoundBlueprints"].Required());
  music_ = Audio::Instance().FindClip(sounds["Music"].String());
  sounds["Music"].Expect(music_ != nullptr, "the name of a recipe");

  // Every clip is prepared up front, whether or not it will be drawn later.
  for (const SoundBlueprint& sound : sound_blueprints_) {
    for (const auto& clip : sound.clips) Audio::Instance().Prepare(clip);
  }
  Audio::Instance().Prepare(music_);
}

SoundComponent* SoundService::Play(std::string_view key, float delay_duration) {
  if (!GetState()) return nullptr;
  const auto sound = std::ranges::find(sound_blueprints_, key, &SoundBlueprint::key);
  // Also makes sure that the draw below has at least one clip to choose from.
  if (sound == sound_blueprints_.end() || sound->clips.empty()) return nullptr;
  const auto& clip = sound->clips[random_.Range(0, static_cast<int>(sound->clips.size()))];

  auto* player = PoolService::Instance()->Get<SoundComponent>(EPoolId::Sound);
  if (!player) return nullptr;
  player->Play(clip, {.volume = sound->volume, .pitch = sound->pitch}, delay_duration);
  // Raised only once a player has started, so a muted or unknown key is not reported.
  played(sound->key);
  return player;
}

void SoundService::PlayNextFrame(std::string_view sound_key) {
  // The key is copied into a string because the caller's view may not last until the end of the
  // frame. Play tests the sound switch then, not now.
  play_next_frame_sound_coroutines_.Request(std::string(sound_key), [this](const std::string& key) { Play(key); });
}

bool SoundService::GetState() const {
  // Without a player service the switch reads as off.
  const PlayerService* player = PlayerService::Instance();
  return player && player->GetSoundState();
}

bool SoundService::GetMusicState() const {
  const PlayerService* player = PlayerService::Instance();
  return player && player->GetMusicState();
}

void SoundService::UpdateState(bool state) { PlayerService::Instance()->UpdateSoundState(state); }

void SoundService::UpdateMusicState(bool state) { PlayerService::Instance()->UpdateMusicState(state); }

}  // namespace brim
