// Plays the real game without a window, at a fixed step, the way a player would: through the pointer and the hit test.
// Points are canvas units from the screen's centre, y up. Whatever cannot be done throws a DriverError that says why.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"
#include "platform/scene/node.h"
#include "tools/driver/sight.h"

namespace brim {

struct PlayerData;

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // How long the driver waits for something before it gives up, in the game's seconds.
  static constexpr double kPatience = 15;

  Driver(std::filesystem::path assets_folder, std::filesystem::path data_folder);

  // --- What the next start uses

  EngineConfig& config() { return config_; }
  // The loading screen is skipped unless this says otherwise. The choice of level holds for one start only.
  GameOptions& options() { return options_; }
  // Runs `write` on a bare engine over the data folder, to leave files and stored settings for the game to find.
  void Prepare(const Action& write);
  // The save of a player who has been here before, so that the first launch's gifts do not replace its coins.
  void PrepareSave(const PlayerData& player);
  // What the remote-configuration server holds for a key.
  void SetRemote(std::string key, std::string value);
  // Raised at every start, before the first frame: the moment to change the ServiceSettings.
  Signal<> launched;

  // --- These apply at once, and to later starts

  void SetWindow(Vec2Int pixels, Insets unsafe = {});
  void SetClock(DateTime utc);
  void SetZone(TimeSpan offset);
  // Moves the wall clock on without running a frame. It does not run by itself between a quit and a start.
  void AdvanceClock(TimeSpan span);

  // --- The game's life

  // Runs until the menu or the level is in view; with the loading screen asked for, only its first frame.
  void Start();
  // As closing the window does.
  void Quit();
  // As a crash does: the game hears nothing.
  void Kill();
  void Restart();
  bool IsRunning() const { return game_.has_value(); }
  // Starts the game if it is not running, as do all the calls below.
  Game& game();
  // As switching to another application and back does: focus and pause together.
  void SetFocus(bool has_focus);

  // --- Time

  void Step(int frames = 1);
  // What one of those frames does; by default only the engine's step. A benchmark composes and times frames here.
  void SetFrame(std::function<void(Engine&)> frame) { frame_ = std::move(frame); }
  void RunFor(double seconds);
  // `what` completes "gave up waiting for".
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double patience = kPatience);
  // Until that scene is loaded and the curtain has lifted.
  void WaitForScene(std::string_view name);
  void WaitForText(std::string_view text);

  // --- Touch. Each runs at least the frame that delivers it.

  void Press(Vec2 point);
  void Move(Vec2 point, double seconds = 0);
  void Release();
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
  void TurnWheel(Vec2 point, float notches);
  // Waits until a widget of that name (see FindWidgets) can be pressed and has come to rest, then taps it.
  void Tap(std::string_view name);
  // Turns the wheel over the widget's scroll view until the widget is in its middle, or the view at its end.
  void ScrollTo(std::string_view name);

  // --- Looking

  // The game has started and no curtain hides its scene.
  bool IsSceneInView();
  bool CanTap(std::string_view name);
  // Whether a visible text contains this one.
  bool Sees(std::string_view text);
  void Screenshot(const std::filesystem::path& file);

 private:
  // What can be pressed and read now, for error messages.
  std::string DescribeView();
  void AwaitPointer();

  EngineConfig config_;
  GameOptions options_{.skip_loading = true};
  std::map<std::string, std::string> remote_values_;
  Vec2Int window_{540, 960};
  Insets unsafe_;
  std::optional<Game> game_;
  std::function<void(Engine&)> frame_;
};

}  // namespace brim
