// A picture drawn again only where it changed, over the one kept from the frame before, is the picture drawn whole,
// pixel for pixel. Each journey is played in a window of its own size, and each frame drawn in parts is drawn whole as
// well, with the same edges, and compared. The edges are chosen as the window chooses them (EdgeChoice): smooth, or,
// in the journeys played under strain, where every picture counts as slow, rough until the screen rests. At each
// moment of rest the strain is lifted, and the picture kept must then be the one a whole, smooth redraw gives.
//
// The tolerance is none, and multisampling forces none: a part is drawn with the whole picture's viewport inside a
// scissor, which keeps or drops whole pixels, so each of its pixels gets the same samples from the same things in the
// same order, and resolving a pixel reads its own samples alone. The samples that a driver may touch just beyond a
// scissor's edge are never resolved. Frames that differ by so much as one step of one channel fail.
//
// Every journey at every size, smooth and strained, takes long: the suite plays a sample of them, and with
// BRIM_EVERY_PICTURE set (scripts/pictures) it plays all.
#include <cstdlib>

#include <fmt/format.h>

#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/desktop/edge_choice.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/kept_picture.h"
#include "platform/draw/bitmap_difference.h"
#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/service_settings.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

// As long as the window waits before it counts a picture as still.
constexpr int kRestingFrames = 30;

enum class Journey { Level, LevelPopUps, Menu, DailyRewardsAfterAnAdvert, SoloRaceAfterItsGreeting };

struct Case {
  Journey journey;
  Vec2Int window;
  bool strained;
  // Whether the suite plays it; the rest wait for BRIM_EVERY_PICTURE.
  bool sampled = false;
};

bool EveryPicture() { return std::getenv("BRIM_EVERY_PICTURE") != nullptr; }

std::string NameOf(Journey journey) {
  switch (journey) {
    case Journey::Level:
      return "Level";
    case Journey::LevelPopUps:
      return "LevelPopUps";
    case Journey::Menu:
      return "Menu";
    case Journey::DailyRewardsAfterAnAdvert:
      return "DailyRewardsAfterAnAdvert";
    case Journey::SoloRaceAfterItsGreeting:
      return "SoloRaceAfterItsGreeting";
  }
  return "";
}

class PartialDrawingTest : public LevelTest, public testing::WithParamInterface<Case> {
 protected:
  PartialDrawingTest() {
    SetFrame([this](Engine& engine) {
      engine.Step(kFrameSeconds);
      Frame();
    });
  }

  void SetUp() override {
    if (!GetParam().sampled && !EveryPicture()) GTEST_SKIP() << "played by scripts/pictures";
    strained_ = GetParam().strained;
    SetWindow(GetParam().window);
  }

  void TearDown() override {
    if (!GetParam().sampled && !EveryPicture()) return;
    RecordProperty("frames", frames_);
    RecordProperty("frames_in_parts", frames_in_parts_);
    RecordProperty("moments", moments_);
    std::printf("%d frames drawn, %d of them in parts (%d rough), %d moments at rest compared\n", frames_,
                frames_in_parts_, rough_frames_in_parts_, moments_);
    EXPECT_GT(frames_in_parts_, 50) << "too few frames were drawn in parts to show anything";
    if (GetParam().strained) {
      EXPECT_GT(rough_frames_in_parts_, 10) << "the strain drew too few frames rough";
    }
    EXPECT_GT(moments_, 0);
    EXPECT_EQ(frames_that_differ_, 0);
  }

  // One turn of the window's loop: a picture when the list changed, smooth or rough as the window would draw it, and
  // smooth once the screen rests.
  void Frame() {
    const bool changed = Composer::Instance().Compose();
    const bool resting = still_frames_ >= kRestingFrames;
    if (!changed) {
      ++still_frames_;
      if (resting && !shown_smooth_) Show(true);
      return;
    }
    still_frames_ = 0;
    const bool smooth = edges_.Smooth(resting);
    Show(smooth);
    const EdgeChoice::Duration cost(strained_ ? 1.0 : 0.0);
    edges_.Took(cost, cost, smooth);
  }

  void Show(bool smooth) {
    Composer& composer = Composer::Instance();
    kept_.Draw(renderer_, composer.list(), composer.atlas(), smooth);
    shown_smooth_ = smooth;
    ++frames_;
    if (kept_.drew_whole() || kept_.drawn().empty()) return;
    ++frames_in_parts_;
    if (!smooth) ++rough_frames_in_parts_;
    Check(smooth, fmt::format("{}, drawn {}", where_, smooth ? "smooth" : "rough"));
  }

  // Compares the picture kept with the list drawn whole.
  void Check(bool smooth, std::string_view what) {
    Composer& composer = Composer::Instance();
    const BitmapDifference difference =
        Compare(kept_.Read(), DrawWhole(renderer_, whole_, composer.list(), composer.atlas(), smooth));
    if (difference.pixels > 0 && ++frames_that_differ_ <= 3) {
      ADD_FAILURE() << fmt::format("in {} at {}: {} pixels differ, by up to {}, the first at {},{} from the top left",
                                   Scene::Instance().name(), what, difference.pixels, difference.worst,
                                   difference.first.x, difference.first.y);
    }
  }

  // The machine is no longer busy: once the window has drawn a few quick pictures, what it shows is smooth and whole.
  void AtRest(std::string_view moment) {
    where_ = moment;
    strained_ = false;
    RunFor(1);
    ++moments_;
    EXPECT_TRUE(shown_smooth_) << "still rough at " << moment;
    Check(true, fmt::format("{}, at rest", moment));
    strained_ = GetParam().strained;
  }

  // Taps what closes the pop-ups that greet the player, until none is left.
  void CloseWhatGreets() {
    for (int tries = 0; tries < 12; ++tries) {
      RunFor(1.5);
      const char* closers[] = {"GotIt", "Close", "Continue", "OK", "Claim"};
      const auto closer = std::ranges::find_if(closers, [this](const char* name) { return CanTap(name); });
      if (closer == std::end(closers)) return;
      Visit(*closer);
    }
  }
  void Visit(std::string_view widget) {
    where_ = widget;
    Tap(widget);
    RunFor(1.5);
  }

  void PlayLevels() {
    // The first level's tutorial, with its moving hand.
    StartInLevel(1);
    RunFor(4);
    AtRest("the first level's tutorial");
    Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
    where_ = "a level won";
    Throw(0, "0");
    WaitForText("Level complete!");
    AtRest("a level won");
    Open(". . . / . . .", R"("Moves": 1)");
    where_ = "a level out of moves";
    RunFor(0.5);
    Throw(1, "1");
    AtRest("a level out of moves");
  }

  // What a level opens over itself: a power-up's offer, the settings, the question before a retry, the store's sheet
  // and its answer over the keep-playing screen, and the loss.
  void PlayLevelPopUps() {
    options().level_index = 19;
    Open(". . . / . . .");
    for (const char* screen : {"Hammer", "Settings", "Retry"}) {
      Visit(screen);
      AtRest(screen);
      Visit("Close");
    }
    // With five moves or fewer left a level pulses at its edges, which draws each picture whole.
    Open(". . . / . . .", R"("Moves": 1)");
    where_ = "out of moves";
    Throw(1, "1");
    RunFor(1.5);
    AtRest("the keep-playing screen");
    Visit("com.torvexa.brimtower.fail_offer/Buy");
    AtRest("the store's sheet");
    Visit("CancelPurchase");
    AtRest("a purchase called off");
    log_.TakeErrors("OnPurchaseFailedWithError");
    Visit("PurchaseResult/Continue");
    Visit("GiveUp");
    AtRest("the level failed");
  }

  void PlayMenu() {
    PlayerData player;
    player.level = 39;
    player.currency = 2600;
    player.lives = 3;
    player.has_granted_initial_lives = true;
    player.last_lives_refill_binary_date_time = DateTime::Utc(2025, 3, 5, 11, 50).ToBinary();
    player.sessions_count = 40;
    PrepareSave(player);
    Start();
    CloseWhatGreets();
    // The lives' countdown ticks on the menu left alone.
    RunFor(2);
    AtRest("the menu");
    for (const char* screen : {"Settings", "DailyRewards/Open", "WheelOfFortune/Open", "ClassicRace/Open"}) {
      if (!CanTap(screen)) continue;
      Visit(screen);
      if (CanTap("Spin")) Visit("Spin"), RunFor(4);
      AtRest(screen);
      CloseWhatGreets();
    }
    Visit("ShopTab");
    for (const float notches : {-3.0f, -3.0f, 3.0f}) {
      TurnWheel({0, 0}, notches);
      RunFor(0.5);
    }
    AtRest("the shop");
    Visit("HomeTab");
    AtRest("the menu again");
    PlayerService::Instance()->DecreaseLives("test", "lives", ResourceFlowReason::Other, 5);
    Visit("Play");
    WaitForText("More lives");
    AtRest("the lives to refill");
  }

  // The advert covers the whole screen, and the panel comes back under it with the reward on its way.
  void PlayDailyRewardsAfterAnAdvert() {
    SetRemote("daily_rewards_level_appearance", "1");
    SetClock(DateTime::Utc(2025, 3, 5, 10));
    const Subscription advert = launched.Subscribe([] { ServiceSettings::Instance().advert_seconds = 1; });
    PlayerData player;
    player.level = 5;
    player.currency = 100;
    PrepareSave(player);
    Start();
    CloseWhatGreets();
    Visit("DailyRewards/Open");
    Visit("Slot1/Claim");
    AtRest("the free slot claimed");
    where_ = "an advert";
    Tap("Slot2/Watch");
    RunUntil([this] { return !CanTap("CloseAdvert"); }, "the advert's end");
    where_ = "the advert's return";
    RunFor(2);
    AtRest("the daily rewards after an advert");
  }

  void PlaySoloRaceAfterItsGreeting() {
    SetClock(DateTime::Utc(2025, 3, 3, 9));
    PlayerData player;
    player.level = 29;
    player.currency = 100;
    PrepareSave(player);
    Start();
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    RunUntil(
        [&] { return overlays.OverlayOnForeground() == overlays.GetOverlayUIOrNull<UIRaceSoloOnboardingScreen>(); },
        "the solo race's greeting");
    RunFor(3);
    Visit("GotIt");
    RunFor(1.5);
    AtRest("the solo race after its greeting");
  }

  // Made before the game, whose engine the test's steps draw.
  GlWindow window_{GlWindow::Kind::Offscreen, ""};
  Renderer renderer_;
  KeptPicture kept_;
  RenderTarget whole_;
  EdgeChoice edges_;
  bool strained_ = false;
  bool shown_smooth_ = true;
  int still_frames_ = 0;
  std::string where_ = "the start";
  int frames_ = 0;
  int frames_in_parts_ = 0;
  int rough_frames_in_parts_ = 0;
  int moments_ = 0;
  int frames_that_differ_ = 0;
};

TEST_P(PartialDrawingTest, EveryPictureDrawnInPartsIsThePictureDrawnWhole) {
  switch (GetParam().journey) {
    case Journey::Level:
      return PlayLevels();
    case Journey::LevelPopUps:
      return PlayLevelPopUps();
    case Journey::Menu:
      return PlayMenu();
    case Journey::DailyRewardsAfterAnAdvert:
      return PlayDailyRewardsAfterAnAdvert();
    case Journey::SoloRaceAfterItsGreeting:
      return PlaySoloRaceAfterItsGreeting();
  }
}

// The default window, the size that the faults were found at, one taller and one wider.
constexpr Vec2Int kWindows[] = {{540, 960}, {702, 1248}, {600, 1380}, {790, 1000}};

// Every journey at every size, smooth and strained. The suite plays each journey once or twice, over every size and
// both kinds of edges, with the two faults' own cases among them; the list stays the same either way, since CTest keeps
// the list it found.
std::vector<Case> Cases() {
  const Case sampled[] = {{Journey::Level, {540, 960}, false},
                          {Journey::Level, {600, 1380}, true},
                          {Journey::Level, {790, 1000}, false},
                          {Journey::LevelPopUps, {702, 1248}, true},
                          {Journey::Menu, {540, 960}, false},
                          {Journey::DailyRewardsAfterAnAdvert, {702, 1248}, true},
                          {Journey::SoloRaceAfterItsGreeting, {702, 1248}, true}};
  std::vector<Case> cases;
  for (const Journey journey : {Journey::Level, Journey::LevelPopUps, Journey::Menu, Journey::DailyRewardsAfterAnAdvert,
                                Journey::SoloRaceAfterItsGreeting}) {
    for (const Vec2Int window : kWindows) {
      for (const bool strained : {false, true}) {
        const bool in_sample = std::ranges::any_of(sampled, [&](const Case& other) {
          return other.journey == journey && other.window == window && other.strained == strained;
        });
        cases.push_back({journey, window, strained, in_sample});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Journeys, PartialDrawingTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}x{}_{}", NameOf(info.param.journey), info.param.window.x,
                                              info.param.window.y, info.param.strained ? "Strained" : "Smooth");
                         });

}  // namespace
}  // namespace brim
