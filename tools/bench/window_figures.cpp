// brimtower_window_figures: the figures of the game in a real window, drawn by whatever OpenGL ES the display offers
// (scripts/bench runs it on a virtual display, which draws in software). It starts the game as main does, leaves the
// menu and a pop-up over it alone until their idle motions rest, hides the window, and plays a level by touch.
#include <chrono>
#include <exception>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <sys/resource.h>

#include "app/game.h"
#include "core/lives/lives_service.h"
#include "core/player/player_data.h"
#include "interface/framework/kit/decor.h"
#include "level/game/game_manager.h"
#include "platform/base/log.h"
#include "platform/desktop/desktop_config.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/game_window.h"
#include "platform/draw/screen.h"
#include "platform/input/pointer.h"
#include "platform/scene/scene.h"
#include "tools/bench/figures.h"
#include "tools/driver/driver.h"
#include "tools/driver/level_player.h"
#include "tools/driver/sight.h"
#include "tools/driver/temporary_folder.h"

namespace brim {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A level past the first lessons, with a board of the usual size.
constexpr int kOrdinaryLevel = 12;
constexpr double kRestSeconds = 6;
constexpr double kPlaySeconds = 12;
constexpr double kPatienceSeconds = 60;
constexpr double kSettleSeconds = 2;
// Something that goes on moving, such as a countdown, keeps a screen from settling.
constexpr double kLongestSettle = 8;
// Long enough for the screen's idle motions to have come to rest.
constexpr double kLeftAloneSeconds = kit::kIdleRestSeconds + 4;
constexpr int kLanes = 3;
constexpr int kUnlimitedLivesMinutes = 30;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The process's peak resident memory so far, in MiB.
double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

class WindowedGame {
 public:
  explicit WindowedGame(const std::filesystem::path& data_folder)
      : game_(DesktopConfig(FindAssetsFolder(), data_folder)) {}

  void Frame() {
    if (!window_.RunFrame(game_.engine())) throw DriverError("the game quit");
  }
  void RunFor(double seconds) {
    for (const auto end = Clock::now() + Seconds(seconds); Clock::now() < end;) Frame();
  }
  void RunUntil(const std::function<bool()>& condition, std::string_view what) {
    for (const auto end = Clock::now() + Seconds(kPatienceSeconds); !condition(); Frame()) {
      if (Clock::now() > end) throw DriverError(fmt::format("gave up waiting for {}", what));
    }
  }
  // Until a whole stretch has passed without a new picture, or a few such stretches where something goes on moving.
  void Settle() {
    const auto end = Clock::now() + Seconds(kLongestSettle);
    for (int shown = -1; shown != window_.pictures_shown() && Clock::now() < end;) {
      shown = window_.pictures_shown();
      RunFor(kSettleSeconds);
    }
  }
  // Answers whether the widget was there to tap.
  bool Tap(std::string_view name) {
    for (const Widget& widget : FindWidgets(name)) {
      if (!widget.CanBePressed()) continue;
      const Vec2 point = Screen::Instance().CanvasToScreen(widget.point);
      Pointer::Instance().QueuePress(point);
      Frame();
      Pointer::Instance().QueueRelease(point);
      Frame();
      return true;
    }
    return false;
  }

  GameWindow& window() { return window_; }

 private:
  // Made first, as in main, so that it outlives the game.
  GameWindow window_{"Brimtower"};
  Game game_;
};

// What share of a core the game takes while it runs on as it is.
void PrintShare(WindowedGame& game, std::string_view measure, double goal) {
  const double processor = ProcessorSeconds();
  const int pictures = game.window().pictures_shown();
  const Clock::time_point begin = Clock::now();
  game.RunFor(kRestSeconds);
  const double percent = 100 * (ProcessorSeconds() - processor) / Seconds(Clock::now() - begin).count();
  const int shown = game.window().pictures_shown() - pictures;
  PrintFigure(fmt::format("processor share, {} ({} pictures in {:.0f} s)", measure, shown, kRestSeconds), percent, goal,
              "%");
}

// A new player's first level, whose tutorial hand goes on moving until the first throw.
void MeasureTutorial() {
  const TemporaryFolder folder;
  const LogCapture errors_only(&PrintErrorsOnly);
  WindowedGame game(folder.path());
  game.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->IsPlaying(); }, "the first level");
  game.RunFor(kSettleSeconds);
  PrintShare(game, "level 1 waiting with its tutorial hand", goal::kTutorialHandShare);
}

void Measure(Clock::time_point launch) {
  const TemporaryFolder folder;
  {
    Driver preparer(FindAssetsFolder(), folder.path());
    PlayerData player;
    player.level = kOrdinaryLevel - 1;
    player.currency = kPlentyOfCoins;
    preparer.PrepareSave(player);
  }
  const LogCapture errors_only(&PrintErrorsOnly);

  WindowedGame game(folder.path());
  game.RunUntil([&] { return game.window().pictures_shown() > 0; }, "the first picture");
  const double start_seconds = Seconds(Clock::now() - launch).count();
  const Vec2Int window = Screen::Instance().window_size();
  PrintFigure("start to the first drawn frame", start_seconds, goal::kStartSeconds, "s");

  game.RunUntil([] { return Scene::Instance().name() == "Menu" && !FindWidgets("Play").empty(); }, "the menu");
  const auto close_pop_ups = [&](std::string_view name) {
    for (game.Settle(); game.Tap(name); game.Settle()) {
    }
  };
  close_pop_ups("Close");
  const auto share = [&](std::string_view measure, double goal = goal::kRestingShare) {
    PrintShare(game, measure, goal);
  };
  game.RunFor(kLeftAloneSeconds);
  share("the menu left alone");
  if (!game.Tap("Settings")) throw DriverError("the menu has no Settings to tap");
  game.RunFor(kLeftAloneSeconds);
  share("the settings over the menu, left alone");
  close_pop_ups("Close");
  // Unlimited lives show the time they have left, to the second.
  LivesService::Instance()->AddUnlimitedLivesTime(kUnlimitedLivesMinutes, "bench");
  game.RunFor(kLeftAloneSeconds);
  share("the menu with a countdown in seconds", goal::kCountdownShare);
  game.window().Hide();
  share("the window hidden");
  game.window().Show();

  if (!game.Tap("Play")) throw DriverError("the menu has no Play to tap");
  game.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->IsPlaying(); }, "the level");
  // The level opens with news of what it brings.
  close_pop_ups("Continue");
  share("a level waiting for a throw");
  const LevelPlayer player([&] { game.Frame(); });
  const int pictures = game.window().pictures_shown();
  const Clock::time_point begin = Clock::now();
  for (int lane = 0; Seconds(Clock::now() - begin).count() < kPlaySeconds && GameManager::Instance()->IsPlaying();
       lane = (lane + 1) % kLanes) {
    player.Throw(lane);
    player.Settle();
  }
  const double frames = (game.window().pictures_shown() - pictures) / Seconds(Clock::now() - begin).count();
  PrintFigure(fmt::format("frames a second at {}x{}, level {} played", window.x, window.y, kOrdinaryLevel), frames,
              goal::kFramesASecond, "", Goal::AtLeast);
  PrintFigure("peak memory", PeakMebibytes(), goal::kPeakMebibytes, "MiB");
}

}  // namespace
}  // namespace brim

int main() {
  const auto launch = std::chrono::steady_clock::now();
  try {
    brim::Measure(launch);
    brim::MeasureTutorial();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
