/*
 * Runs particle emitters through simulated time and checks which signals they raise and when they
 * count as playing. Add hooks a recorder to an emitter's signals, so one string shows both the
 * number and the order of events.
 */
#include "platform/particles/particle_image.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  // Writes one letter to `heard_` for each signal.
  ParticleImage& Add(ParticleStyle style) {
    ParticleImage& emitter = root().AddChild().Add<ParticleImage>(std::move(style));
    emitter.started.Add([this] { heard_ += '('; });
    emitter.first_particle_finished.Add([this] { heard_ += 'F'; });
    emitter.particle_finished.Add([this] { heard_ += 'p'; });
    emitter.last_particle_finished.Add([this] { heard_ += 'L'; });
    emitter.stopped.Add([this] { heard_ += ')'; });
    return emitter;
  }

  std::string heard_;
};

TEST_F(ParticlesTest, ABurstReportsEveryArrivalAndLeavesTheGamesRandomNumbersAlone) {
  // A copy of the shared generator, drawn from at the end: the two agree only if the burst took
  // nothing from the shared one.
  Random untouched = Random::Instance();
  ParticleImage& emitter = Add({.burst = 3, .stagger = 0.2f, .life = 0.5f, .speed = {1, 2}});
  emitter.Play();
  // Starts lie 0.2 s apart and a life is 0.5 s, so the particles end at 0.5, 0.7 and 0.9 s: two by
  // now, the third in the next run.
  RunFor(0.8);
  EXPECT_EQ(heard_, "(Fpp");
  EXPECT_TRUE(emitter.IsPlaying());
  RunFor(0.2);
  EXPECT_EQ(heard_, "(FpppL)");
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_EQ(Random::Instance().NextBits(), untouched.NextBits());
}

TEST_F(ParticlesTest, AListenerThatClearsItHearsNoMore) {
  ParticleImage& emitter = Add({.burst = 3});
  // Added after the recorders, so the first arrival still writes F and p before the node goes
  // inactive.
  emitter.particle_finished.Add([&] { emitter.node().SetActive(false); });
  emitter.Play();
  RunFor(1);
  EXPECT_EQ(heard_, "(Fp");
}

TEST_F(ParticlesTest, AStreamRunsUntilStoppedAndThenDrains) {
  ParticleImage& emitter = Add({.rate = 20, .life = 0.5f});
  emitter.PlayOnEnable();
  RunFor(3);
  // 20 a second times 0.5 s of life keeps about 10 alive.
  EXPECT_NEAR(emitter.particle_count(), 10, 1);
  emitter.Stop();
  RunFor(0.25);
  EXPECT_TRUE(emitter.IsPlaying());
  RunFor(0.3);
  EXPECT_FALSE(emitter.IsPlaying());

  emitter.node().SetActive(false).SetActive(true);
  EXPECT_TRUE(emitter.IsPlaying());
}

}  // namespace
}  // namespace brim
