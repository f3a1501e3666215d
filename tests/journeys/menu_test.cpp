/*
 * Drives the menu by taps and drags and checks what the game then holds: the page shown, lives,
 * coins, the save and the analytics sent. Most tests share MenuTest, which prepares a save at a
 * level where the menu opens, starts the game and clears the greetings that come up. RatingTest
 * adds the rating question at that same level, and there the clearing stops at the question.
 * Remote values and the save have to be in place before the start.
 */
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/levels/level_service.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/decor.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/menu/main_menu.h"
#include "interface/menu/map/ui_level_item.h"
#include "interface/menu/map/ui_levels_panel.h"
#include "interface/menu/menu_manager.h"
#include "interface/menu/navigation/navigation_bar_layout.h"
#include "interface/menu/offer_entry.h"
#include "interface/rating/rating_popup.h"
#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_device.h"
#include "platform/services/service_settings.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_router.h"
#include "shop/catalogue/product_data.h"
#include "tests/support/game_test.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

using testing::ElementsAre;

class MenuTest : public GameTest {
 protected:
  MenuTest() { SetRemote("iap_shop_level_appearance", "2"); }

  void StartInMenu(int level_index = 1) {
    PlayerData player;
    player.level = level_index;
    PrepareSave(player);
    Start();
    DismissOtherGreetings();
  }

  // Closes what is open one screen at a time and waits a second for the next in the queue. It
  // stops at the rating question, which must be left standing for the tests that answer it.
  void DismissOtherGreetings() {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    for (RunFor(1.5); overlays.HasAnyOverlayUIVisible() && !IsAsked(); RunFor(1)) overlays.TryHideCurrentOverlayUI();
  }

  static bool IsAsked() { return RatingPopup::Instance()->IsVisible(); }
  static const MenuLayout& menu() { return MenuUserInterfaceManager::Instance()->parts(); }
  static MainMenuNavigationBar& tabs() { return menu().main_menu.navigation_bar(); }
};

TEST_F(MenuTest, ANewPlayerWinsTheWayToTheMenuAndPlaysOnFromIt) {
  Start();
  EXPECT_FALSE(Home::Existing());
  Playthrough(*this).Play(ReadProofs(std::filesystem::path(SourceFolder()) / kProofsFile).at(1).line);
  Tap("Next");
  WaitForScene("Menu");
  DismissOtherGreetings();

  int openings = 0;
  const Subscription counting = events::Subscribe<LevelStartedEvent>([&](const auto& event) {
    ++openings;
    EXPECT_EQ(event.index, 1);
  });
  // The tap and the direct call ask twice for the same level, and one opening must come of it.
  Tap("Play");
  MenuManager::Instance()->Play();
  WaitForScene("Game");
  EXPECT_EQ(openings, 1);

  Tap("Settings");
  Tap("Home");
  Tap("Confirm");
  WaitForScene("Menu");
  DismissOtherGreetings();
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(MenuTest, PlayNeedsALifeOrUnlimitedLives) {
  StartInMenu();
  PlayerService::Instance()->DecreaseLives("test", "lives", ResourceFlowReason::Other, 5);
  Tap("Play");
  WaitForText("More lives");
  Tap("Close");
  LivesService::Instance()->AddUnlimitedLivesTime(10, "test");
  Tap("Play");
  WaitForScene("Game");
}

TEST_F(MenuTest, TabsAndTheCoinCounterMoveBetweenThePages) {
  StartInMenu();
  // Analytics and the shop's section request go into one list, so their order is checked too: Home
  // closes, the Shop opens, then the section is asked for. The tap on the tab already open adds
  // nothing.
  std::vector<std::string> heard;
  Subscriptions listening;
  listening += LocalAnalytics::Instance().sent.Subscribe([&](std::string_view event, const std::string& parameters) {
    if (event.starts_with("menu_")) heard.push_back(std::string(event) + parameters);
  });
  listening += menu().shop_page.OnSectionRequested.Subscribe([&](std::string_view name) { heard.emplace_back(name); });

  Tap("HomeTab");
  EXPECT_THAT(heard, ElementsAre());
  Tap("AddCoins");
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre(R"(menu_closed{"menu":"Home"})", R"(menu_opened{"menu":"Shop"})", "Coin Packs"));
  EXPECT_EQ(tabs().OnTab(), PageID::Shop);
  EXPECT_FALSE(CanTap("Play"));

  events::Publish(MenuTabRequestedEvent{PageID::Saga});
  RunFor(0.5);
  EXPECT_TRUE(CanTap("Play"));

  tabs().GetTab(PageID::Shop).SetLocked(true);
  Tap("ShopTab");
  WaitForText("Locked");
  EXPECT_EQ(tabs().OnTab(), PageID::Saga);
}

TEST_F(MenuTest, TheBarClearsASystemBarAndSideButtonsCloseUp) {
  SetWindow({540, 960}, {.bottom = 48});
  StartInMenu();
  // One pixel of this window is two canvas units, so 48 pixels of system bar add 96 to the height.
  EXPECT_NEAR(tabs().node().Size().y, kNavigationBarHeight + 96, 0.01);

  Node& first = menu().home.AddButton<UIButton>(Home::Side::Left, "First").node();
  Node& second = menu().home.AddButton<UIButton>(Home::Side::Left, "Second").node();
  Step();
  const float top = first.WorldPosition().y;
  EXPECT_LT(second.WorldRect().max.y, first.WorldRect().min.y);
  first.SetActive(false);
  Step();
  EXPECT_NEAR(second.WorldPosition().y, top, 0.01);
}

TEST_F(MenuTest, TheMapEndsInASignAndSpringsBackFromADrag) {
  StartInMenu(1'000'000);
  OverlayUIManager::Instance()->ClearQueueAndTryHideCurrentOverlayUI();
  RunFor(0.5);
  menu().levels_panel.GenerateItems();
  std::vector<UIALevelItem*> badges;
  menu().levels_panel.node().CollectInChildren(badges);
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0]->node().GetInChildren<Text>()->text(),
            std::to_string(LevelService::Instance()->GetMaxLevelIndex() + 1));
  WaitForText("Coming soon");

  const Node& content = *badges[0]->node().parent();
  // The finger stays down after the drag: the content follows the 1200 units only as far as -260,
  // is still there two seconds later and returns to 0 on release.
  Press({0, 600});
  Move({0, -600}, 0.3);
  RunFor(2);
  EXPECT_NEAR(content.position().y, -260, 1);
  Release();
  RunFor(0.3);
  EXPECT_EQ(content.position().y, 0);
}

TEST_F(MenuTest, APauseSavesAndAResumeDoesNot) {
  StartInMenu();
  PlayerService::Instance()->SetCurrency(71);
  SetFocus(false);
  // 72 is set after the save made at the loss of focus. Finding 71 still stored after the resume
  // proves that resuming wrote nothing; Quit then stores 72.
  PlayerService::Instance()->SetCurrency(72);
  SetFocus(true);
  EXPECT_EQ(SavedPlayer().currency, 71);
  Quit();
  EXPECT_EQ(SavedPlayer().currency, 72);
}

// An offer with nothing but a product id, which borrows the rating popup as its screen. The
// product is mutable because a const method hands out a pointer through which it can be changed.
class TestOffer final : public OverlayUISequenceAtConditionIapOfferBase {
 public:
  explicit TestOffer(std::string id, const std::type_info& screen = typeid(RatingPopup), Switches switches = {})
      : OverlayUISequenceAtConditionIapOfferBase(screen, switches), product_({}) {
    product_.product_id = std::move(id);
  }

 private:
  ProductData* GetProductData() const override { return &product_; }
  void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase&) override {}

  mutable ProductData product_;
};

TEST_F(MenuTest, AnOfferGreetsOnceASessionForEachProduct) {
  StartInMenu();
  // No screen has the type int, so this logs an error and does not use up the greeting: the same
  // product is queued further down.
  TestOffer("pot", typeid(int)).TryTriggerAddUIOnQueueIfConditionsAreMet();
  EXPECT_EQ(log_.TakeErrors("[UI] cannot be found"), 1);
  EXPECT_FALSE(TestOffer("pot", typeid(RatingPopup), {false, true}).AreConditionsToShowUIMet());

  TestOffer("pot").TryTriggerAddUIOnQueueIfConditionsAreMet();
  EXPECT_TRUE(OverlayUIManager::Instance()->IsOverlayUIOnQueue(RatingPopup::Instance()));
  // A fresh object is made for each check, so the greeting is remembered by product id and not in
  // the offer. A restart forgets it.
  EXPECT_FALSE(TestOffer("pot").AreConditionsToShowUIMet());
  EXPECT_TRUE(TestOffer("larger pot").AreConditionsToShowUIMet());

  Restart();
  EXPECT_TRUE(TestOffer("pot").AreConditionsToShowUIMet());
  EXPECT_FALSE(TestOffer("pot", typeid(RatingPopup), {true, false}).AreConditionsToShowUIMet());
}

// The picture is drawn again only when it changes. On a home page left alone only its countdowns go on.
TEST_F(MenuTest, TheHomePageLeftAloneComesToRestUntilATouch) {
  StartInMenu(11);
  int pictures = 0;
  // Takes over the frame to add up how often Compose() reports a new picture.
  SetFrame([&](Engine& engine) {
    engine.Step(kFrameSeconds);
    pictures += Composer::Instance().Compose();
  });
  const auto pictures_in = [&](double seconds) {
    pictures = 0;
    RunFor(seconds);
    return pictures;
  };
  constexpr double kSeconds = 3;
  constexpr Vec2 kSky{-300, -200};
  // The tap must land where nothing can be pressed, or it would do more than wake the page.
  ASSERT_EQ(PressTargetOf(HitTest(Screen::Instance().CanvasToScreen(kSky))), nullptr);

  EXPECT_GT(pictures_in(kSeconds), kSeconds * 50);
  RunFor(kit::kIdleRestSeconds);
  // Three seconds at rest allow four pictures, one a second for the countdowns and one for where
  // the span begins; awake, more than 150 are expected.
  EXPECT_LE(pictures_in(kSeconds), kSeconds + 1);
  TapAt(kSky);
  EXPECT_GT(pictures_in(kSeconds), kSeconds * 50);
  EXPECT_FALSE(OverlayUIManager::Instance()->HasAnyOverlayUIVisible());
}

class RatingTest : public MenuTest {
 protected:
  RatingTest() { SetRemote("rating_popup_level_appearance", "2"); }

  bool IsAskedAfterRestart() {
    Restart();
    DismissOtherGreetings();
    return IsAsked();
  }
};

TEST_F(RatingTest, AHighRatingGoesToTheStoreOnceAndEndsTheAsking) {
  StartInMenu();
  EXPECT_FALSE(CanTap("Rate"));
  Tap("Star5");
  // The last star tapped counts, so 4 is stored and not 5.
  Tap("Star4");
  Tap("Rate");
  WaitForText("Thank you!");
  Tap("Thanks/Continue");
  EXPECT_EQ(LocalDevice::Instance().reviews_launched(), 1);

  // Read before the restart, because the new session must find this as the previous total.
  const double played = Clock::Instance().now(TimeBase::Real);
  EXPECT_FALSE(IsAskedAfterRestart());
  EXPECT_EQ(RatingPopup::RatedValue(), 4);
  EXPECT_EQ(RatingPopup::LastRatedAppVersion(), Device::Instance().ApplicationVersion());
  EXPECT_NEAR(RatingPopup::PreviousTotalPlayTime(), played, 0.1);
}

TEST_F(RatingTest, ALowRatingStaysInTheGame) {
  StartInMenu();
  Tap("Star3");
  Tap("Rate");
  Tap("Thanks/Close");
  EXPECT_TRUE(RatingPopup::Rated());
  EXPECT_EQ(LocalDevice::Instance().reviews_launched(), 0);
}

TEST_F(RatingTest, AFailedReviewStillEndsInThanks) {
  StartInMenu();
  ServiceSettings::Instance().review_succeeds = false;
  // A rating above the scale is brought down to 5, and the failed review must not keep the thanks
  // from showing.
  RatingPopup::Instance()->Rate(9);
  WaitForText("Thank you!");
  EXPECT_EQ(RatingPopup::RatedValue(), 5);
}

TEST_F(RatingTest, LaterAsksAgainButNeitherOfflineNorAfterNever) {
  StartInMenu();
  Tap("Later");
  DismissOtherGreetings();
  EXPECT_TRUE(CanTap("Play"));
  ServiceSettings::Instance().online = false;
  EXPECT_FALSE(RatingPopup::Instance()->CanShowPopup());

  ASSERT_TRUE(IsAskedAfterRestart());
  Tap("Never");
  DismissOtherGreetings();
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_FALSE(IsAskedAfterRestart());
}

TEST(RatingLevels, FollowTheGapsAndThenRepeatTheLast) {
  const auto levels = [](std::vector<int> gaps, int last) {
    std::vector<int> found;
    for (int level = 1; level <= last; ++level) {
      if (IsRatingLevel(level, 5, gaps)) found.push_back(level);
    }
    return found;
  };
  // From 5 the gaps are added in turn and the last one repeats: 5 + 5 = 10, 10 + 10 = 20, then 20
  // more each time.
  EXPECT_THAT(levels({5, 10, 20}, 85), ElementsAre(5, 10, 20, 40, 60, 80));
  // After 5 and 8 the gap of 7 repeats. Level 1, one such gap below 8, is expected as well.
  EXPECT_THAT(levels({3, 7}, 30), ElementsAre(1, 5, 8, 15, 22, 29));
  // A last gap of 0 ends the series at 9; without gaps 5 stands alone.
  EXPECT_THAT(levels({4, 0}, 30), ElementsAre(5, 9));
  EXPECT_THAT(levels({}, 30), ElementsAre(5));
}

}  // namespace
}  // namespace brim
