#include "platform/desktop/mixer_output.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesiser.h"
#include "platform/base/log.h"
#include "platform/base/math.h"

namespace brim {
namespace {

constexpr int kVoices = 32;
// About 12 ms.
constexpr int kBufferSamples = 512;
// A sound that is cut off dead clicks.
constexpr int kStopFadeMilliseconds = 60;
// Copies of one effect that begin closer together than this are heard as one, only loud enough to clip.
constexpr Uint64 kRetriggerMilliseconds = 35;

// The mixer cannot change pitch, so each pitch of a clip has samples of its own.
std::vector<Sint16> Render(const AudioClip& clip, float pitch) {
  const std::vector<float> source = Synthesise(clip.recipe());
  std::vector<Sint16> samples(std::max<std::size_t>(source.size() / static_cast<double>(pitch), 1));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double place = i * static_cast<double>(pitch);
    const auto before = static_cast<std::size_t>(place);
    samples[i] = Lerp(source[before], source[(before + 1) % source.size()], place - before) * SDL_MAX_SINT16;
  }
  return samples;
}

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() : worker_([this](const std::stop_token& stop) { Work(stop); }) {}

  ~MixerOutput() override {
    worker_.request_stop();
    worker_.join();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Prepare(std::shared_ptr<const AudioClip> clip) override {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(clip)});
    wake_.notify_one();
  }

  Voice Start(std::shared_ptr<const AudioClip> clip, Playback playback) override {
    const std::scoped_lock lock(mutex_);
    const Request request{std::move(clip), playback, ++last_voice_};
    if (!TryServe(request)) {
      waiting_.push_front(request);
      wake_.notify_one();
    }
    return request.voice;
  }

  void Stop(Voice voice) override {
    const std::scoped_lock lock(mutex_);
    std::erase_if(waiting_, [voice](const Request& request) { return request.voice == voice; });
    const auto channel = std::ranges::find(channels_, voice);
    if (channel != channels_.end()) Mix_FadeOutChannel(channel - channels_.begin(), kStopFadeMilliseconds);
  }

 private:
  using Key = std::pair<std::string, float>;
  // Without a voice it only asks for the samples.
  struct Request {
    std::shared_ptr<const AudioClip> clip;
    Playback playback;
    Voice voice = kNoVoice;

    Key key() const { return {clip->name(), playback.pitch}; }
  };
  struct Rendered {
    std::vector<Sint16> samples;
    Mix_Chunk chunk;
    Uint64 may_start_at = 0;
  };

  // False while its samples are not made. With every channel busy the sound is dropped.
  bool TryServe(const Request& request) {
    const auto rendered = rendered_.find(request.key());
    if (rendered == rendered_.end()) return false;
    const int channel = Mix_GroupAvailable(-1);
    if (request.voice == kNoVoice || channel < 0) return true;
    if (!request.playback.looping) {
      if (SDL_GetTicks64() < rendered->second.may_start_at) return true;
      rendered->second.may_start_at = SDL_GetTicks64() + kRetriggerMilliseconds;
    }
    Mix_Volume(channel, RoundToInt(request.playback.volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, &rendered->second.chunk, request.playback.looping ? -1 : 0);
    channels_[channel] = request.voice;
    return true;
  }

  // A request stays listed while its samples are made, so that Stop can still withdraw it.
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
      const Request request = waiting_.front();
      if (TryServe(request)) {
        waiting_.pop_front();
        continue;
      }
      lock.unlock();
      std::vector<Sint16> samples = Render(*request.clip, request.playback.pitch);
      lock.lock();
      Rendered& rendered = rendered_[request.key()];
      rendered.samples = std::move(samples);
      rendered.chunk = {0, reinterpret_cast<Uint8*>(rendered.samples.data()),
                        static_cast<Uint32>(rendered.samples.size() * sizeof(Sint16)), MIX_MAX_VOLUME};
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Request> waiting_;
  std::map<Key, Rendered> rendered_;
  // The voice that each channel was last given.
  std::array<Voice, kVoices> channels_{};
  Voice last_voice_ = kNoVoice;
  std::jthread worker_;
};

// ALSA tells standard error of every device it fails to open while SDL looks for a sound card: a dozen lines on a
// machine without one. They belong in the log, where the one line that says so is a warning's worth at most.
void LogAlsa(const char* file, int line, const char* function, int error, const char* format, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  LogInfo("ALSA {}:{} ({}): {}{}", file, line, function, text.data(),
          error != 0 ? fmt::format(": {}", snd_strerror(error)) : "");
}

}  // namespace

std::shared_ptr<AudioOutput> OpenMixerOutput() {
  snd_lib_error_set_handler(&LogAlsa);
  const bool has_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes makes SDL convert to whatever the card wants.
  if (!has_audio || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    LogInfo("Playing without sound: {}", SDL_GetError());
    if (has_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  return std::make_shared<MixerOutput>();
}

}  // namespace brim
