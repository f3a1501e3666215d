/*
 * Runs the game frame by frame and turns a script's wishes into pointer input and waits. Settings
 * gather in the members while the game is stopped, and Start builds the game from them; most other
 * calls go through game(), which starts it on demand. Touch calls convert canvas points to screen
 * points, queue the input and step until it has been taken in, so each call sees the result of the
 * one before. Waiting is counted in frames, not real time, so a slow machine does not change the
 * outcome.
 */
#include "tools/driver/driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/player/player_data.h"
#include "core/scenes/loading_manager.h"
#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"
#include "platform/input/pointer.h"
#include "platform/services/service_settings.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"
#include "tools/driver/pictures.h"

namespace brim {
namespace {

// In canvas units a frame. Slow enough that the release lands on what was pressed.
constexpr float kRestingSpeed = 4;
// The size of one turn in ScrollTo, which sets how closely a widget can be brought to the middle.
constexpr float kScrollNotches = 0.5f;

// Rounds to the nearest frame: 0.25 s gives 15 and 15 s gives 900, while less than half a frame
// gives 0.
int FramesIn(double seconds) { return RoundToInt(seconds / Driver::kFrameSeconds); }

Vec2 OnScreen(Vec2 point) { return Screen::Instance().CanvasToScreen(point); }

// Several widgets may share a name; the first that can be pressed wins, even if an earlier one is
// covered.
std::optional<Widget> PressableNamed(std::string_view name) {
  for (const Widget& widget : FindWidgets(name)) {
    if (widget.CanBePressed()) return widget;
  }
  return std::nullopt;
}

// Tap asks this after giving up, so a widget that can be pressed by then must have failed the test
// for being at rest.
std::string WhyNotPressable(std::string_view name) {
  std::vector<std::string> reasons;
  for (const Widget& widget : FindWidgets(name)) {
    reasons.push_back(widget.node->Path() + " is " + (widget.CanBePressed() ? "still moving" : widget.obstacle));
  }
  return reasons.empty() ? "there is no such widget" : fmt::format("{}", fmt::join(reasons, "; "));
}

}  // namespace

Driver::Driver(std::filesystem::path assets_folder, std::filesystem::path data_folder) {
  config_.assets_folder = std::move(assets_folder);
  config_.data_folder = std::move(data_folder);
  config_.art_decoder = MakeDriverArtDecoder();
  // So that the bare engine of Prepare finds the folder as the game does.
  config_.records = GameRecords();
}

void Driver::Prepare(const Action& write) {
  if (IsRunning()) throw DriverError("the player's files cannot be prepared while the game runs");
  const Engine engine(config_);
  write();
  // The settings must reach the disk while the engine is still alive, as the game that starts
  // later reads them from there.
  StoredSettings::Instance().Flush();
}

void Driver::PrepareSave(const PlayerData& player) {
  Prepare([&] {
    DataService().Save(player);
    StoredSettings::Instance().SetInt("First_Launch_PlayerService", 1);
  });
}

void Driver::SetRemote(std::string key, std::string value) {
  remote_values_.insert_or_assign(std::move(key), std::move(value));
}

void Driver::SetWindow(Vec2Int pixels, Insets unsafe) {
  window_ = pixels;
  unsafe_ = unsafe;
  if (IsRunning()) Screen::Instance().SetWindowSize(window_, unsafe_);
}

void Driver::SetClock(DateTime utc) {
  config_.start_time = utc;
  if (IsRunning()) WallClock::Instance().Set(utc);
}

void Driver::SetZone(TimeSpan offset) {
  config_.utc_offset = offset;
  if (IsRunning()) WallClock::Instance().SetZone(offset);
}

void Driver::AdvanceClock(TimeSpan span) {
  // With no game running, time counts on from the start time, which SetClock or the last Kill left
  // there.
  SetClock((IsRunning() ? DateTime::UtcNow() : config_.start_time.value()) + span);
}

void Driver::Start() {
  if (IsRunning()) throw DriverError("the game is already running");
  // The game takes the options and leaves behind a fresh set that keeps only skip_loading, so a
  // chosen level does not come back on a restart.
  game_.emplace(config_, std::exchange(options_, {.skip_loading = options_.skip_loading}));
  SetWindow(window_, unsafe_);
  // Comes before `launched`, so that its listeners can still override these values, and before the
  // first frame runs.
  for (const auto& [key, value] : remote_values_) ServiceSettings::Instance().remote_values[key] = value;
  launched();
  Step();
  if (options_.skip_loading) RunUntil([this] { return IsSceneInView(); }, "the game to start");
}

void Driver::Quit() {
  if (IsRunning()) game_->engine().Quit();
  Kill();
}

void Driver::Kill() {
  // Notes the clock so that the next start carries on from this moment instead of an earlier start
  // time.
  if (IsRunning()) config_.start_time = DateTime::UtcNow();
  game_.reset();
}

void Driver::Restart() {
  Quit();
  Start();
}

Game& Driver::game() {
  if (!IsRunning()) Start();
  return *game_;
}

void Driver::SetFocus(bool has_focus) {
  game().engine().SetFocus(has_focus);
  game().engine().SetPaused(!has_focus);
}

void Driver::Step(int frames) {
  Engine& engine = game().engine();
  // A frame set through SetFrame replaces the engine's step, so it has to step the engine itself
  // if the game is to move on.
  for (int i = 0; i < frames; ++i) frame_ ? frame_(engine) : engine.Step(kFrameSeconds);
}

void Driver::RunFor(double seconds) { Step(FramesIn(seconds)); }

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
  game();
  // The condition is tested before each frame, so nothing runs if it already holds. At 15 s, 900
  // frames run and the condition gets one last test before this throws.
  for (int frames_left = FramesIn(patience); !condition(); Step()) {
    if (frames_left-- <= 0) throw DriverError(fmt::format("gave up waiting for {}\n{}", what, DescribeView()));
  }
}

bool Driver::IsSceneInView() {
  const LoadingManager* curtain = LoadingManager::Existing();
  // A curtain that is no longer active still counts while its fade leaves any alpha.
  const bool curtained = curtain && (curtain->IsActive() || curtain->node().Get<CanvasGroup>()->alpha() > 0);
  return game().HasStarted() && !curtained;
}

void Driver::WaitForScene(std::string_view name) {
  RunUntil([&] { return IsSceneInView() && Scene::Instance().name() == name; }, fmt::format("the scene {}", name));
}

void Driver::WaitForText(std::string_view text) {
  RunUntil([&] { return Sees(text); }, fmt::format("the text \"{}\"", text));
}

// Until the queue is empty, held() and position() may not yet reflect the last input, and the next
// call relies on them.
void Driver::AwaitPointer() {
  while (Pointer::Instance().HasQueuedInput()) Step();
}

void Driver::Press(Vec2 point) {
  game();
  if (Pointer::Instance().held()) throw DriverError("the pointer is already down");
  Pointer::Instance().QueuePress(OnScreen(point));
  AwaitPointer();
}

void Driver::Move(Vec2 point, double seconds) {
  game();
  const Vec2 from = Pointer::Instance().position();
  // At least one frame, so that a move of 0 s still arrives, in a single jump. Over 0.25 s the
  // path is cut into 15 equal steps, the last exactly on the target.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Pointer::Instance().QueueMove(Lerp(from, OnScreen(point), static_cast<float>(frame) / frames));
    AwaitPointer();
  }
}

void Driver::Release() {
  game();
  if (!Pointer::Instance().held()) throw DriverError("the pointer is not down");
  Pointer::Instance().QueueRelease(Pointer::Instance().position());
  AwaitPointer();
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  Move(to, seconds);
  Release();
}

void Driver::TurnWheel(Vec2 point, float notches) {
  game();
  Pointer::Instance().QueueWheel(OnScreen(point), notches);
  AwaitPointer();
}

void Driver::Tap(std::string_view name) {
  game();
  std::optional<Widget> before;
  for (int frame = 0; frame <= FramesIn(kPatience); ++frame, Step()) {
    const std::optional<Widget> now = PressableNamed(name);
    // Needs the widget pressable on two frames running, less than 4 canvas units apart. A frame
    // without it clears `before`, and the comparison starts again.
    if (now && before && glm::distance(now->point, before->point) < kRestingSpeed) return TapAt(now->point);
    before = now;
  }
  throw DriverError(fmt::format("cannot tap {}: {}\n{}", name, WhyNotPressable(name), DescribeView()));
}

void Driver::ScrollTo(std::string_view name) {
  Ref<Node> widget;
  Ref<ScrollView> view;
  const auto find = [&] {
    for (const Widget& candidate : FindWidgets(name)) {
      widget = candidate.node;
      view = widget->GetInParents<ScrollView>();
      // The wheel will be turned at the viewport's centre, so that point must hit something inside
      // the view. A pop-up over it would take the wheel instead, and the wait goes on.
      const Node* hit = view ? HitTest(OnScreen(CanvasCenter(view->viewport()))) : nullptr;
      if (hit && hit->IsInside(view->node())) return true;
    }
    return false;
  };
  RunUntil(find, fmt::format("an uncovered scroll view with {} in it", name));
  // Views rewind themselves just after they appear.
  Step(2);

  const Vec2 middle = CanvasCenter(view->viewport());
  const auto distance = [&] {
    const Vec2 away = CanvasCenter(*widget) - middle;
    // The sign is the way to turn: a widget above the middle gives a positive value and scrolls
    // up, one below scrolls down. The horizontal axis runs the other way.
    return view->axis() == Axis::Vertical ? away.y : -away.x;
  };
  // Turns for as long as each turn brings the widget nearer. Distances of 300, 180, 60 and 60 end
  // it at the second 60, where the view has reached its end; an overshoot from 20 to -40 ends it
  // too.
  for (float before = INFINITY; std::abs(distance()) < before;) {
    before = std::abs(distance());
    TurnWheel(middle, std::copysign(kScrollNotches, distance()));
  }
}

bool Driver::CanTap(std::string_view name) {
  game();
  return PressableNamed(name).has_value();
}

bool Driver::Sees(std::string_view text) {
  game();
  return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Driver::Screenshot(const std::filesystem::path& file) {
  game();
  SaveDriverScreenshot(file);
}

std::string Driver::DescribeView() {
  std::vector<std::string> pressable;
  for (const Widget& widget : FindWidgets()) {
    if (widget.CanBePressed()) pressable.push_back(widget.node->name());
  }
  return fmt::format("  scene: {}\n  widgets: {}\n  texts: {}", Scene::Instance().name(), fmt::join(pressable, ", "),
                     fmt::join(VisibleTexts(), " | "));
}

}  // namespace brim
