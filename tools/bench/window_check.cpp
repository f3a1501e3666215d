// brimtower_window_check: plays the game in a real window, through the window's own loop, and at each moment of rest
// compares the picture the window shows, drawn in parts over the one it kept, with the same moment drawn whole. The
// two must be equal to the last bit. scripts/window_check runs it on a virtual display at three window sizes.
//
// usage: brimtower_window_check [WIDTHxHEIGHT]
// Without a size the window keeps the one it opens at. The solo race's greeting is put away twice: once on a quiet
// machine, and once with every core kept busy.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "core/player/player_data.h"
#include "interface/framework/kit/decor.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/screenshot.h"
#include "platform/draw/bitmap_difference.h"
#include "platform/draw/screen.h"
#include "platform/storage/stored_settings.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_screen.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/daily/daily_rewards_slot.h"
#include "tools/bench/figures.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"

namespace brim {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Longer than the window takes to rest after a change, and than a panel's last motions.
constexpr double kRestSeconds = 3;
constexpr double kPatience = 60;
constexpr double kSmoothAgainSeconds = 5;
static_assert(kSmoothAgainSeconds + kRestSeconds < kit::kIdleRestSeconds);

// Keeps every core busy while it lives.
class Load {
 public:
  explicit Load(bool on) {
    if (!on) return;
    for (unsigned core = 0; core < std::max(2u, std::thread::hardware_concurrency()); ++core) {
      threads_.emplace_back([this] {
        std::uint64_t spins = 0;
        while (!stop_.load(std::memory_order_relaxed)) ++spins;
        spun_ += spins;
      });
    }
  }
  ~Load() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> spun_{0};
  std::vector<std::thread> threads_;
};

class WindowCheck {
 public:
  explicit WindowCheck(std::optional<Vec2Int> size) {
    if (size) window_.Resize(*size);
    // The new size comes with the next turn of the loop.
    size_ = size.value_or(Vec2Int(0));
  }

  // The game on a folder of its own, stepped by the window's loop.
  struct Run {
    explicit Run(WindowCheck& check) : driver(FindAssetsFolder(), folder.path()) {
      if (check.size_.x == 0) check.size_ = check.window_.PixelSize();
      driver.SetWindow(check.size_);
      driver.SetFrame([&check](Engine& engine) {
        if (!check.window_.RunFrame(engine)) throw DriverError("the game quit");
      });
    }
    TemporaryFolder folder;
    Driver driver;
  };

  // Lets the window rest, then compares what it shows with the moment drawn whole. A window that drew rough while the
  // picture moved is given a few seconds more to find that it keeps up again, fewer than the kit's idle motions take to
  // stop: what still moves then is a corner of the screen. A picture still rough then differs from the whole, smooth
  // one, and is compared with the whole, rough one as well, which it must equal: a difference there is a fault of the
  // drawing in parts, not a machine too busy to draw smooth.
  void Compare(Driver& driver, std::string_view moment) {
    driver.RunFor(kRestSeconds);
    for (const auto end = Clock::now() + Seconds(kSmoothAgainSeconds); !window_.shown_smooth() && Clock::now() < end;) {
      driver.Step();
    }
    ++moments_;
    const Bitmap shown = window_.Shown();
    const BitmapDifference difference = brim::Compare(shown, window_.DrawnWhole(true));
    if (difference.pixels == 0) {
      fmt::print("{}x{}, {}: the same\n", size_.x, size_.y, moment);
      return;
    }
    ++differ_;
    std::string why = "the window drew it smooth";
    if (!window_.shown_smooth()) {
      const BitmapDifference rough = brim::Compare(shown, window_.DrawnWhole(false));
      why = rough.pixels == 0
                ? "the window drew it rough, and it is the whole rough picture"
                : fmt::format("the window drew it rough, and {} pixels differ from the whole rough picture",
                              rough.pixels);
    }
    fmt::print("{}x{}, {}: {} pixels differ, by up to {}, inside {}x{} at ({},{}); {}\n", size_.x, size_.y, moment,
               difference.pixels, difference.worst, difference.extent.x, difference.extent.y, difference.corner.x,
               difference.corner.y, why);
    if (const char* folder = std::getenv("BRIM_CHECK_PICTURES")) {
      const std::string name = fmt::format("{}/{}x{}-{}", folder, size_.x, size_.y, moments_);
      SavePicture(shown, name + "-shown.png");
      SavePicture(window_.DrawnWhole(true), name + "-whole.png");
    }
  }

  void Menu() {
    Run run(*this);
    PlayerData player;
    player.level = 39;
    player.currency = kPlentyOfCoins;
    player.lives = 3;
    player.has_granted_initial_lives = true;
    player.sessions_count = 40;
    run.driver.PrepareSave(player);
    run.driver.Start();
    CloseGreetings(run.driver);
    Compare(run.driver, "the menu");
    for (const char* pop_up : {"Settings", "WheelOfFortune/Open", "ShopTab"}) {
      if (!run.driver.CanTap(pop_up)) continue;
      run.driver.Tap(pop_up);
      Compare(run.driver, pop_up);
      CloseGreetings(run.driver);
    }
  }

  // A player at that level with a few coins.
  static void PrepareReturningPlayer(Driver& driver, int level) {
    PlayerData player;
    player.level = level;
    player.currency = 100;
    driver.PrepareSave(player);
  }

  void DailyRewardsAfterAnAdvert() {
    Run run(*this);
    run.driver.SetClock(DateTime::Utc(2025, 3, 5, 10));
    PrepareReturningPlayer(run.driver, 5);
    run.driver.SetRemote("daily_rewards_level_appearance", "1");
    run.driver.Start();
    CloseGreetings(run.driver);
    run.driver.Tap("DailyRewards/Open");
    run.driver.RunFor(1.5);
    run.driver.Tap("Slot1/Claim");
    Compare(run.driver, "daily rewards, the free slot claimed");
    run.driver.Tap("Slot2/Watch");
    run.driver.RunUntil([] { return FindWidgets("CloseAdvert").empty(); }, "the advert's end", kPatience);
    Compare(run.driver, "daily rewards after an advert");
  }

  void SoloRaceAfterItsGreeting(bool load) {
    Run run(*this);
    run.driver.SetClock(DateTime::Utc(2025, 3, 3, 9));
    PrepareReturningPlayer(run.driver, 29);
    run.driver.Start();
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    run.driver.RunUntil(
        [&] { return overlays.OverlayOnForeground() == overlays.GetOverlayUIOrNull<UIRaceSoloOnboardingScreen>(); },
        "the solo race's greeting", kPatience);
    {
      const Load busy(load);
      run.driver.Tap("GotIt");
      run.driver.RunFor(kRestSeconds);
    }
    Compare(run.driver, load ? "the solo race after Got it, under load" : "the solo race after Got it");
  }

  int moments() const { return moments_; }
  int differ() const { return differ_; }
  int pictures() const { return window_.pictures_shown(); }

 private:
  static void CloseGreetings(Driver& driver) {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    for (driver.RunFor(1.5); overlays.HasAnyOverlayUIVisible() || overlays.HasAnyOverlayUIOnQueue(); driver.RunFor(1)) {
      overlays.ClearQueueAndTryHideCurrentOverlayUI();
    }
  }

  Vec2Int size_;
  // Made first, so that it outlives each game.
  GameWindow window_{"Brimtower"};
  int moments_ = 0, differ_ = 0;
};

}  // namespace
}  // namespace brim

int main(int count, char** values) {
  std::optional<brim::Vec2Int> size;
  if (count > 1) {
    int width = 0, height = 0;
    if (count > 2 || std::sscanf(values[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
      fmt::print(stderr, "usage: brimtower_window_check [WIDTHxHEIGHT]\n");
      return 2;
    }
    size = brim::Vec2Int(width, height);
  }
  try {
    const brim::LogCapture errors_only(&brim::PrintErrorsOnly);
    brim::WindowCheck check(size);
    check.Menu();
    check.DailyRewardsAfterAnAdvert();
    check.SoloRaceAfterItsGreeting(/*load=*/false);
    check.SoloRaceAfterItsGreeting(/*load=*/true);
    fmt::print("{} of {} moments at rest differ, over {} pictures shown\n", check.differ(), check.moments(),
               check.pictures());
    return check.differ() == 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
