/*
 * Checks the path from a written recipe to sound: reading notes, synthesising samples, and
 * starting and stopping a clip through an AudioSource. The recipe tests build their JSON in place,
 * the clip test goes through what the engine has loaded, and the last test swaps in an output that
 * records calls instead of playing them.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/synthesiser.h"
#include "platform/storage/json.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Recipe Read(std::string_view track) {
  // One instrument named "sine" is known, so a track that asks for another name must fail.
  const auto instruments = ReadInstruments(JsonReader::Parse(R"({"sine": {"partials": [[1, 1, 0]]}})", "instruments"));
  // Doubled braces are literal ones to fmt; the single pair in the middle takes the track's
  // fields, which makes a recipe with one track.
  return ReadRecipe(JsonReader::Parse(fmt::format(R"({{"tracks": [{{{}}}]}})", track), "recipe"), instruments);
}

TEST(RecipeTest, NotesSoundAtTheirPitchAndTime) {
  const Recipe recipe = Read(R"("on": "sine", "notes": "A4 - | . A#5", "step": 0.5)");
  const std::vector<float> samples = Synthesise(recipe);
  const auto cycles = [&](float from, float to) {
    int count = 0;
    // Counts the rises through zero, one per cycle. It reads one sample ahead, so `to` must stay
    // short of the recipe's end.
    for (int i = from * kSampleRate; i < to * kSampleRate; ++i) count += samples[i] < 0 && samples[i + 1] >= 0;
    return count;
  };
  EXPECT_NEAR(recipe.Length(), 2.05f, 1e-4);
  EXPECT_NEAR(cycles(0, 1), 440, 1);
  // The rest lasts from 1 to 1.5; looking from 1.1 leaves the note before it time to die away.
  EXPECT_EQ(cycles(1.1f, 1.5f), 0);
  // A#5 is about 932 cycles a second, so its half second holds 466.
  EXPECT_NEAR(cycles(1.5f, 2), 466, 1);
}

TEST(RecipeTest, AMistakeNamesItsField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("on": "tuba", "notes": "A4")", "tracks[0].on"},
      {R"("on": "sine", "notes": "A4+H4")", "tracks[0].notes"},
      {R"("on": "sine", "notes": "A4", "step": 0)", "tracks[0].step"},
      {R"("on": "sine", "notes": ". -")", "some notes"},
  };
  for (const auto& [track, message] : cases) {
    EXPECT_THAT([text = track] { Read(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

using AudioTest = EngineTest;

TEST_F(AudioTest, EveryClipIsAudibleSoftAndFreeOfClicks) {
  // Without clips the loop below would pass without checking anything.
  ASSERT_FALSE(Audio::Instance().clips().empty());
  for (const auto& [name, clip] : Audio::Instance().clips()) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = Synthesise(clip->recipe());
    double energy = 0, sum = 0;
    for (float sample : samples) energy += sample * sample, sum += sample;
    EXPECT_NEAR(static_cast<float>(samples.size()) / kSampleRate, clip->length(), 1e-3);
    // The root of the mean square tells that a clip can be heard; the peak below bounds its
    // loudness, and the mean near zero rules out a constant offset.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.01);
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.51f);
    EXPECT_NEAR(sum / samples.size(), 0, 0.005);
    // A loop joins its own start; any other clip joins silence.
    EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
    if (clip->recipe().loop == 0) {
      EXPECT_EQ(samples.front(), 0);
    }
  }
}

TEST_F(AudioTest, ASourceWaitsOutItsDelayAndFallsSilentWithItsNode) {
  struct Speaker : AudioOutput {
    void Prepare(std::shared_ptr<const AudioClip>) override {}
    // Notes the clip's name and hands out 1 as the voice.
    Voice Start(std::shared_ptr<const AudioClip> clip, Playback) override { return calls.push_back(clip->name()), 1; }
    void Stop(Voice) override { calls.emplace_back("stop"); }
    std::vector<std::string> calls;
  };
  const auto speaker = std::make_shared<Speaker>();
  config_.audio_output = speaker;
  // The engine takes up the new output on a restart, so the source is added after it.
  Restart();

  AudioSource& source = root().AddChild().Add<AudioSource>();
  source.Play(Audio::Instance().FindClip("Lose"), {}, 0.5f);
  RunFor(0.4);
  source.Play(Audio::Instance().FindClip("Win"), {}, 0.5f);
  RunFor(0.4);
  // Lose was due at 0.5 but was replaced at 0.4 by Win, which is due at 0.9. At 0.8 nothing may
  // have started.
  EXPECT_THAT(speaker->calls, ElementsAre());
  RunFor(0.2);
  EXPECT_TRUE(source.IsPlaying());
  source.node().SetActive(false);
  EXPECT_THAT(speaker->calls, ElementsAre("Win", "stop"));
}

}  // namespace
}  // namespace brim
