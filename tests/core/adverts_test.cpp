/*
 * Drives rewarded-advert buttons with taps and simulated time and checks what their owners hear,
 * then checks the spacing of interstitials. Two buttons share one log, whose lines carry the
 * button's suffix and, for a reward, the clock speed at that moment. Settings of the local
 * services make adverts unavailable or fail to show.
 */
#include "core/adverts/ads_manager.h"
#include "core/adverts/rv_button.h"
#include "platform/services/service_settings.h"
#include "platform/ui/button.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds that see an advert left alone through to its reward; the early close comes after 1.
constexpr double kWholeAdvert = 3.1;

class AdvertsTest : public TouchTest {
 protected:
  RVButton& AddButton(std::string suffix, float x) {
    Node& node = canvas_.AddChild().Place(anchor::kCenter, {x, 0}, {200, 200});
    RVButton& button = node.Add<RVButton>(
        RVButton::Parts{&node.Add<Button>(), &node.AddChild("Ad"), &node.AddChild("Free"), &node.AddChild("Spinner")});
    // The callbacks copy `suffix`, as they run after this call has returned.
    button.Initialize(
        "LOCKER", [=, this] { heard_.push_back(fmt::format("reward{} at speed {}", suffix, speed())); },
        [=, this] { heard_.push_back("no advert" + suffix); }, suffix);
    return button;
  }

  static float speed() { return Clock::Instance().speed(); }
  bool Shows(std::string_view part) const { return left_.node().Find(part)->active_self(); }

  std::vector<std::string> heard_;
  RVButton& left_ = AddButton("_left", -200);
  RVButton& right_ = AddButton("_right", 200);
};

TEST_F(AdvertsTest, AWatchedAdvertRewardsOnlyTheButtonThatAskedWithTheClockRunningAgain) {
  Tap(left_.node());
  // This tap falls while the left button's advert has the clock stopped, and must earn nothing.
  Tap(right_.node());
  EXPECT_EQ(speed(), 0);
  EXPECT_THAT(heard_, IsEmpty());
  RunFor(kWholeAdvert);
  EXPECT_THAT(heard_, ElementsAre("reward_left at speed 1"));
  EXPECT_EQ(Scene::Instance().persistent_root().Find("Advert"), nullptr);
}

TEST_F(AdvertsTest, ClosingEarlyOrFailingToShowGrantsNothing) {
  Tap(left_.node());
  RunFor(1);
  Tap(*Scene::Instance().persistent_root().Find("CloseAdvert"));
  RunFor(kWholeAdvert);
  EXPECT_EQ(speed(), 1);

  ServiceSettings::Instance().adverts_fail_to_show = true;
  Tap(left_.node());
  RunFor(kWholeAdvert);
  EXPECT_EQ(speed(), 1);
  // An empty log also means that a failure to show is not reported as "no advert".
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(AdvertsTest, WithoutAnAdvertTheButtonSpinsAndTellsItsOwner) {
  ServiceSettings::Instance().adverts_available = false;
  Step();
  EXPECT_TRUE(Shows("Spinner"));
  Tap(left_.node());
  EXPECT_THAT(heard_, ElementsAre("no advert_left"));

  ServiceSettings::Instance().adverts_available = true;
  Step();
  EXPECT_FALSE(Shows("Spinner"));
}

TEST_F(AdvertsTest, AFreePressRewardsAtOnceAndOnlyOnce) {
  left_.SkipNextAd();
  EXPECT_TRUE(Shows("Free") && !Shows("Ad"));
  Tap(left_.node());
  EXPECT_TRUE(Shows("Ad") && !Shows("Free"));
  // The free press is used up, so this tap must not add a second reward.
  Tap(left_.node());
  EXPECT_THAT(heard_, ElementsAre("reward_left at speed 1"));
}

TEST_F(AdvertsTest, InterstitialsKeepTwoMinutesApart) {
  EXPECT_TRUE(AdsManager::Instance()->TryShowInterstitial("TEST"));
  Step();
  engine_->Step(119);
  EXPECT_FALSE(AdsManager::Instance()->TryShowInterstitial("TEST"));
  // The refused try came just after 119 s, short of the 120 needed; 2 more seconds pass it.
  engine_->Step(2);
  EXPECT_TRUE(AdsManager::Instance()->TryShowInterstitial("TEST"));
}

}  // namespace
}  // namespace brim
