#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/base/random.h"

namespace brim {
namespace {

using Samples = std::vector<float>;

// Partials above this would be shrill, or fold back down out of tune.
constexpr float kHighestFrequency = 12000;
constexpr float kInaudible = 1e-4f;

// Echo lengths in samples with no common factor, so that their repeats never line up into a ring.
constexpr std::array<std::size_t, 4> kWallDelays{1153, 1361, 1583, 1811};
constexpr std::array<std::size_t, 2> kScatterDelays{223, 557};
constexpr float kWallFeedback = 0.62f;
constexpr float kWallBrightness = 0.55f;

std::size_t SampleCount(float seconds) { return std::max(RoundToInt(seconds * kSampleRate), 1); }

// What a level is multiplied by at every sample.
float DecayFactor(float decay) { return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1; }

// The note's frequency at every sample, in radians a sample.
Samples PitchCurve(const Track& track, const Note& note) {
  const Instrument& instrument = track.instrument;
  Samples pitch(SampleCount(note.held + instrument.release));
  const float scoop_factor = DecayFactor(instrument.scoop_decay);
  float scoop = instrument.scoop;
  for (std::size_t i = 0; i < pitch.size(); ++i) {
    const float vibrato = instrument.vibrato_depth * std::sin(2 * kPi * instrument.vibrato_rate * i / kSampleRate);
    const float semitones = scoop + vibrato + track.bend * i / pitch.size();
    pitch[i] = 2 * kPi * note.frequency * std::exp2(semitones / 12) / kSampleRate;
    scoop = std::abs(scoop) > kInaudible ? scoop * scoop_factor : 0;
  }
  return pitch;
}

void AddPartial(Samples& out, const Samples& pitch, const Instrument::Partial& partial) {
  const float factor = DecayFactor(partial.decay);
  float level = partial.gain, phase = 0;
  for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i, level *= factor) {
    out[i] += level * std::sin(phase);
    phase += pitch[i] * partial.ratio;
    if (phase > kPi) phase -= 2 * kPi;
  }
}

// White noise through a state-variable band-pass that follows the pitch, about as loud whatever the band.
void AddNoise(Samples& out, const Samples& pitch, const Instrument::Noise& noise, Random& random) {
  const float factor = DecayFactor(noise.decay);
  float level = noise.gain, band_state = 0, low_state = 0, dulled = 0;
  for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i, level *= factor) {
    const float g = std::tan(std::min(pitch[i], 2.0f) / 2);
    const float band = (band_state + g * (random.Range(-1.0f, 1.0f) - low_state)) / (1 + g * (g + 1 / noise.focus));
    band_state = 2 * band - band_state;
    low_state += 2 * g * band;
    // Without this the band's wide upper skirt hisses.
    dulled = Lerp(dulled, band, std::min(2 * pitch[i], 1.0f));
    out[i] += level * dulled / std::sqrt(2 * g * noise.focus);
  }
}

// Rises from silence over the first `attack` seconds and sinks back into it over the last `release`.
void Shape(Samples& samples, float attack, float release) {
  const std::size_t rising = SampleCount(attack), sinking = SampleCount(release);
  for (std::size_t i = 0; i < std::min(rising, samples.size()); ++i) samples[i] *= static_cast<float>(i) / rising;
  for (std::size_t i = 0; i < std::min(sinking, samples.size()); ++i) {
    const float left = static_cast<float>(i) / sinking;
    samples[samples.size() - 1 - i] *= left * left;
  }
}

Samples PlayNote(const Track& track, const Note& note, Random& random) {
  const Samples pitch = PitchCurve(track, note);
  Samples out(pitch.size());
  for (const Instrument::Partial& partial : track.instrument.partials) {
    if (note.frequency * partial.ratio < kHighestFrequency) AddPartial(out, pitch, partial);
  }
  AddNoise(out, pitch, track.instrument.noise, random);
  Shape(out, track.instrument.attack, track.instrument.release);
  return out;
}

void AddTrack(Samples& mix, const Track& track, Random& random) {
  // A tune plays the same few notes again and again.
  std::map<std::pair<float, float>, Samples> played;
  for (const Note& note : track.notes) {
    Samples& samples = played[{note.frequency, note.held}];
    if (samples.empty()) samples = PlayNote(track, note, random);
    const std::size_t start = RoundToInt(note.start * kSampleRate);
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * track.gain;
  }
}

// A small, dull room: a few echoes side by side, smeared by all-pass filters.
void AddRoom(Samples& mix, float amount) {
  mix.resize(mix.size() + SampleCount(Recipe::kRoomSeconds));
  Samples wet(mix.size()), line(mix.size());
  for (std::size_t delay : kWallDelays) {
    float dulled = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      dulled = Lerp(dulled, i >= delay ? line[i - delay] : 0, kWallBrightness);
      line[i] = mix[i] + dulled * kWallFeedback;
      wet[i] += dulled / kWallDelays.size();
    }
  }
  for (std::size_t delay : kScatterDelays) {
    for (std::size_t i = 0; i < mix.size(); ++i) {
      const float earlier = i >= delay ? line[i - delay] : 0;
      line[i] = wet[i] + earlier / 2;
      wet[i] = earlier - line[i] / 2;
    }
  }
  Shape(wet, 0, Recipe::kRoomSeconds / 2);
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * amount;
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  Random random(1);
  Samples mix;
  for (const Track& track : recipe.tracks) AddTrack(mix, track, random);
  if (recipe.room > 0) AddRoom(mix, recipe.room);

  const std::size_t length = SampleCount(recipe.Length());
  if (recipe.loop > 0) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  }
  mix.resize(length);

  float loudest = kInaudible;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : mix) sample *= recipe.peak / loudest;
  return mix;
}

}  // namespace brim
