/*
 * Turns JSON into instruments and recipes, checking values on the way. Instruments are read first,
 * because each track looks up its own by name. Scores are expanded here into notes with absolute
 * start times, from which the length of the sound follows without making a sample.
 */
#include "platform/audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/storage/json.h"

namespace brim {
namespace {

constexpr float kLongestSeconds = 120;

// Takes the text up to the next separator off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view word = text.substr(0, text.find(separator));
  // The separator goes too, if there is one; the minimum covers the last word, which has none
  // after it.
  text.remove_prefix(std::min(text.size(), word.size() + 1));
  return word;
}

// From a name such as "A4" or "F#5".
std::optional<float> FrequencyOf(std::string_view name) {
  const bool sharp = name.size() == 3 && name[1] == '#';
  if (name.size() != (sharp ? 3u : 2u) || name.back() < '0' || name.back() > '9') return std::nullopt;
  // The position in this string is the number of semitones above C, with spaces standing for the
  // sharps. F#5 gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz.
  const std::size_t above_c = std::string_view("C D EF G A B").find(name[0]);
  if (above_c == std::string_view::npos) return std::nullopt;
  const int above_a4 = static_cast<int>(above_c) + sharp - 9 + 12 * (name.back() - '4');
  return 440 * std::exp2(above_a4 / 12.0f);
}

float Positive(const JsonReader& json, float fallback) {
  json.Expect(json.Float(fallback) > 0, "a number above 0");
  return json.Float(fallback);
}

Instrument ReadInstrument(const JsonReader& json) {
  json.ExpectOnly({"partials", "noise", "attack", "release", "scoop", "vibrato"});
  Instrument instrument;
  for (const Vec3& partial : json["partials"].List(&JsonReader::Vector3)) {
    instrument.partials.push_back({partial.x, partial.y, partial.z});
  }
  if (json["noise"].exists()) {
    const Vec3 noise = json["noise"].Vector3();
    json["noise"].Expect(noise.z > 0, "a focus above 0");
    instrument.noise = {noise.x, noise.y, noise.z};
  }
  instrument.attack = Positive(json["attack"], instrument.attack);
  instrument.release = Positive(json["release"], instrument.release);
  // Starts from the defaults, so that an absent field leaves them as they were.
  Vec2 scoop{instrument.scoop, instrument.scoop_decay}, vibrato;
  json["scoop"].Into(scoop);
  json["vibrato"].Into(vibrato);
  instrument.scoop = scoop.x, instrument.scoop_decay = scoop.y;
  instrument.vibrato_rate = vibrato.x, instrument.vibrato_depth = vibrato.y;
  return instrument;
}

std::vector<Note> ReadNotes(const JsonReader& json) {
  std::string score;
  const JsonReader lines = json["notes"].Required();
  // The added space keeps the last word of one line apart from the first of the next.
  for (const std::string& line : lines.IsArray() ? lines.Strings() : std::vector{lines.String()}) score += line + ' ';
  float time = json["at"].Float(0);
  json["at"].Expect(time >= 0, "a time from 0 on");
  float step = Positive(json["step"], 0.1f);
  const float slowing = Positive(json["slowing"], 1);

  std::vector<Note> notes;
  // Index of the first note of the latest word; the notes from there on are the ones still
  // sounding. A rest points it past the end, so a '-' after a rest only lengthens the silence.
  std::size_t first_held = 0;
  for (int pass = json["repeat"].Int(1); pass > 0; --pass) {
    for (std::string_view rest = score; !rest.empty();) {
      std::string_view word = TakeUntil(rest, ' ');
      if (word.empty() || word == "|") continue;
      if (word != "-") first_held = notes.size();
      while (word != "-" && word != "." && !word.empty()) {
        const std::optional<float> frequency = FrequencyOf(TakeUntil(word, '+'));
        if (!frequency) lines.Fail("notes such as C4, F#5 or C4+E4, '-' to hold and '.' to rest");
        notes.push_back({time, 0, *frequency});
      }
      // A new chord gets its first step here and each '-' adds another. At a step of 0.1, "C4 -
      // E4" holds C4 for 0.2 and starts E4 at 0.2.
      for (std::size_t i = first_held; i < notes.size(); ++i) notes[i].held += step;
      time += step;
      // Applies to each word and carries over into repeats, so a slowing of 1.1 makes every step a
      // tenth longer than the one before.
      step *= slowing;
    }
  }
  return notes;
}

}  // namespace

// A loop's length overrides its notes. Otherwise the last note to fade decides: a start of 1, held
// for 0.2 with a release of 0.05, ends at 1.25, or at 1.6 with a room.
float Recipe::Length() const {
  if (loop > 0) return loop;
  float end = 0;
  for (const Track& track : tracks) {
    for (const Note& note : track.notes) end = std::max(end, note.start + note.held + track.instrument.release);
  }
  return room > 0 ? end + kRoomSeconds : end;
}

Instruments ReadInstruments(const JsonReader& json) {
  Instruments instruments;
  for (const auto& [name, instrument] : json.Members()) instruments[name] = ReadInstrument(instrument);
  return instruments;
}

Recipe ReadRecipe(const JsonReader& json, const Instruments& instruments) {
  json.ExpectOnly({"peak", "room", "loop", "tracks"});
  Recipe recipe;
  json["peak"].Into(recipe.peak);
  json["peak"].Expect(recipe.peak > 0 && recipe.peak < 1, "a level between 0 and 1");
  json["room"].Into(recipe.room);
  json["loop"].Into(recipe.loop);
  for (const JsonReader& track : json["tracks"].Items()) {
    track.ExpectOnly({"on", "notes", "at", "step", "slowing", "repeat", "gain", "bend"});
    const auto instrument = instruments.find(track["on"].String());
    track["on"].Expect(instrument != instruments.end(), "the name of an instrument");
    // The track takes a copy of the instrument, so the recipe does not depend on the map
    // afterwards.
    recipe.tracks.push_back({instrument->second, ReadNotes(track), track["gain"].Float(1), track["bend"].Float(0)});
  }
  // Checked last, since the length needs the loop, the room and all the notes.
  json.Expect(!recipe.tracks.empty() && recipe.Length() > 0.001f && recipe.Length() <= kLongestSeconds,
              "some notes, and two minutes at most");
  return recipe;
}

}  // namespace brim
