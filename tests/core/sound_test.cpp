/*
 * Checks when sounds, vibrations and music begin, when they are refused and when a sound's player
 * goes back to its pool. The fixture listens to the audio and haptic devices, so the tests compare
 * what really started, in order, not just what was asked for. Feedback requested for the next
 * frame stays silent until the engine steps, which is why many tests check the lists before and
 * after a step.
 */
#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "core/sound/music_component.h"
#include "core/sound/sound_service.h"
#include "core/sound/vibration_service.h"
#include "platform/audio/audio.h"
#include "platform/services/local/local_device.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public ServicesTest {
 protected:
  // Both callbacks add to lists of the fixture, which exist by the time the constructor's body
  // runs.
  SoundTest() {
    listening_ +=
        Audio::Instance().started.Subscribe([this](const AudioClip& clip, Playback) { heard_.push_back(clip.name()); });
    listening_ += LocalDevice::Instance().haptic_played.Subscribe([this](HapticPreset p) { felt_.push_back(p); });
  }

  SoundService& sound_ = *SoundService::Instance();
  Subscriptions listening_;
  std::vector<std::string> heard_;
  std::vector<HapticPreset> felt_;
};

// An unknown key gives no player instead of an error, so a missing sound would otherwise go
// unnoticed.
TEST_F(SoundTest, EveryKeyOfTheGameHasASound) {
  for (const char* key : {"Win",
                          "Lose",
                          "Currency",
                          "Transfer",
                          "Collect",
                          "Throw",
                          "Reject",
                          "Swap",
                          "GoalStep",
                          "UsePowerUp",
                          "CancelArea",
                          "Hammer",
                          "Magnet",
                          "IceImpact",
                          "WoodImpact",
                          "HiddenCoinsReveal",
                          "SafeComplete",
                          "BonusLevelAnnounce",
                          "HardLevelAnnounce",
                          "VeryHardLevelAnnounce",
                          "CellUnlock",
                          "FeatureAnnounce",
                          "FeatureCompleted",
                          "FeatureProgress",
                          "Stack",
                          "Cannon",
                          "SuitcaseExplode",
                          "MailboxCollect",
                          "ChainExplode",
                          "Firework",
                          "FireworkExplode",
                          "IngotExplode",
                          "CarHorn",
                          "CarMove",
                          "DiamondJump",
                          "DiamondCollect",
                          "Click",
                          "LuckySpinReelSpin",
                          "LuckySpinReelStop",
                          "LuckySpinSpinButton",
                          "LuckySpinChiptune",
                          "LuckySpinReward"}) {
    EXPECT_NE(sound_.Play(key), nullptr) << key;
  }
  // Keys are case-sensitive.
  EXPECT_EQ(sound_.Play("win"), nullptr);
}

// The player is due back after its delay of 1 second plus the clip's length. The second run ends
// 0.1 seconds before that and the third 0.1 seconds after it. Stop() ends the sound but does not
// bring the return forward.
TEST_F(SoundTest, APlayerGoesBackAfterItsDelayAndClipEvenWhenStopped) {
  const Ref<SoundComponent> player = sound_.Play("Win", 1);
  RunFor(1.1);
  EXPECT_THAT(heard_, ElementsAre("Win"));
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  RunFor(Audio::Instance().FindClip("Win")->length() - 0.2);
  EXPECT_TRUE(player);
  RunFor(0.2);
  EXPECT_FALSE(player);
}

TEST_F(SoundTest, APlayerTakenBackEarlyIsLeftToItsNextSound) {
  SoundComponent* first = sound_.Play("Click");
  // The player returns to the pool in the middle of its sound, while its own timed return is still
  // to come.
  PoolService::Instance()->RecycleAll();
  const Ref<SoundComponent> second = sound_.Play("Win");
  // The case is only met if the pool hands out the same player again.
  ASSERT_EQ(second.get(), first);
  RunFor(1);
  ASSERT_TRUE(second);
  // The return planned for the first sound must not cut off the second.
  EXPECT_TRUE(second->IsPlaying());
}

TEST_F(SoundTest, RequestsOfOneFrameMergeByKey) {
  // Ten requests in one frame give one sound and one vibration. They play in the order of their
  // first request, and a later frame can play the same key again.
  for (int i = 0; i < 10; ++i) PlayFeedbackNextFrame("Collect");
  PlayFeedbackNextFrame("Hammer", HapticPreset::MediumImpact);
  EXPECT_THAT(heard_, IsEmpty());
  Step();
  PlayFeedbackNextFrame("Collect");
  Step();
  EXPECT_THAT(heard_, ElementsAre("Collect", "Hammer", "Collect"));
  EXPECT_THAT(felt_, ElementsAre(HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::LightImpact));
}

TEST_F(SoundTest, ACancelledRequestDoesNotMuteItsKey) {
  PlayFeedbackNextFrame("Collect");
  // Cancelled before it could play. If the key still counted as requested, every later request
  // would merge into one that never comes.
  CoroutineService::Instance()->CancelAll();
  Step();
  EXPECT_THAT(heard_, IsEmpty());
  PlayFeedbackNextFrame("Collect");
  Step();
  EXPECT_THAT(heard_, ElementsAre("Collect"));
  EXPECT_THAT(felt_, ElementsAre(HapticPreset::LightImpact));
}

TEST_F(SoundTest, TheSwitchesRefuseWhatHasNotBegun) {
  SoundComponent* playing = sound_.Play("Win");
  // Requested while the switches are on but due after they are off: the switches count at the
  // moment of playing. The sound already under way plays on.
  PlayFeedbackNextFrame("Collect");
  sound_.UpdateState(false);
  VibrationService::Instance()->UpdateState(false);
  PlayFeedback("Throw");
  Step();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_THAT(heard_, ElementsAre("Win"));
  EXPECT_THAT(felt_, IsEmpty());
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndBeginsAnew) {
  const MusicComponent& music = root().AddChild().Add<MusicComponent>();
  EXPECT_TRUE(music.IsPlaying());
  sound_.UpdateMusicState(false);
  EXPECT_FALSE(music.IsPlaying());
  sound_.UpdateMusicState(true);
  // Switching back on starts the clip a second time, where music that merely resumed would be
  // heard once.
  EXPECT_THAT(heard_, ElementsAre("Music", "Music"));
}

}  // namespace
}  // namespace brim
