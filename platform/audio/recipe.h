// A sound written down as notes for a few instruments. docs/sound.md describes the files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace brim {

class JsonReader;

// Times are seconds. A decay is the time in which a level falls to a third, roughly; 0 holds it.
struct Instrument {
  // A sine wave at `ratio` times the note's frequency.
  struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;
  };
  // Noise in a band around the note's frequency; a higher `focus` is narrower.
  struct Noise {
    float gain = 0;
    float decay = 0;
    float focus = 1;
  };

  std::vector<Partial> partials;
  Noise noise;
  float attack = 0.002f;
  // How long a note takes to die away once it is let go.
  float release = 0.05f;
  // A note starts this many semitones off and settles on its pitch with the given decay.
  float scoop = 0;
  float scoop_decay = 0.02f;
  // Hertz and semitones.
  float vibrato_rate = 0;
  float vibrato_depth = 0;
};
using Instruments = std::map<std::string, Instrument>;

struct Note {
  float start;
  float held;
  float frequency;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float gain = 1;
  // Semitones that each note slides by from its start to its end.
  float bend = 0;
};

struct Recipe {
  static constexpr float kRoomSeconds = 0.35f;

  // In seconds, without synthesising anything.
  float Length() const;

  std::vector<Track> tracks;
  // The level that the loudest sample is brought to, below 1.
  float peak = 0.3f;
  // How much of the sound is heard again from the walls.
  float room = 0;
  // Above 0, the length of a seamless loop: what rings past its end is heard at its start.
  float loop = 0;
};

// These throw a JsonError that names the field.
Instruments ReadInstruments(const JsonReader& json);
Recipe ReadRecipe(const JsonReader& json, const Instruments& instruments);

}  // namespace brim
