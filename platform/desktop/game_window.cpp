/*
 * Turns SDL events into engine input and drives the loop that steps the game, draws what changed
 * and waits out the turn. Each turn goes in order: window size, events, step, picture, wait.
 * last_change_ and lone_change_ decide between full speed and rest, while damaged_ asks for a
 * picture even when the composer has nothing new.
 */
#include "platform/desktop/game_window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace brim {
namespace {

using Duration = std::chrono::duration<double>;
using std::chrono::steady_clock;

// Once the picture has stood still this long, frames come only often enough for timers, or when there is input.
constexpr Duration kRestAfter{0.5};
// A change that comes alone after a rest, such as a countdown's next second, rests again sooner: a motion that starts
// then changes the next frames too, and they keep the loop at full speed.
constexpr Duration kRestAfterALoneChange{0.1};
constexpr int kRestingFrameMilliseconds = 50;

// Never 0 and within an int: id 0 becomes 1, and the largest masked id becomes 16777216.
int FingerOf(const SDL_TouchFingerEvent& touch) { return 1 + static_cast<int>(touch.fingerId & 0xffffff); }

}  // namespace

GameWindow::GameWindow(const char* title) : window_(GlWindow::Kind::OnDesktop, title) {}

void GameWindow::Run(Engine& engine) {
  while (RunFrame(engine)) {
  }
}

bool GameWindow::RunFrame(Engine& engine) {
  Screen& screen = Screen::Instance();
  const steady_clock::time_point frame_start = steady_clock::now();
  if (!frame_start_) last_change_ = frame_start;
  // The first turn has no earlier start, so it steps by 0 seconds.
  const steady_clock::time_point previous_start = std::exchange(frame_start_, frame_start).value_or(frame_start);
  // Comes before the events, because ToScreen scales their positions by the Screen's window size.
  if (const Vec2Int size = window_.PixelSize(); size != screen.window_size()) screen.SetWindowSize(size);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
  if (engine.has_quit()) return false;

  const bool has_input = Pointer::Instance().HasQueuedInput();
  engine.Step(Duration(frame_start - previous_start).count());
  // Reads both members afresh, so the second call below sees what this turn changed. After a lone
  // change at 10.0 s the loop rests past 10.1 s; if the frame at 10.016 s changes too,
  // lone_change_ turns false and rest waits 0.5 s from there.
  const auto resting = [&] { return frame_start - last_change_ > (lone_change_ ? kRestAfterALoneChange : kRestAfter); };
  const bool was_resting = resting();
  if (Draw(was_resting) || has_input) {
    lone_change_ = was_resting && !has_input;
    last_change_ = frame_start;
  }

  // Given no event to fill, SDL leaves the one that ends the wait in the queue for the next turn's
  // poll.
  if (resting()) SDL_WaitEventTimeout(nullptr, kRestingFrameMilliseconds);
  // Counts from the turn's start: at 60 frames a second, 10 ms of work leaves about 6.7 ms of
  // sleep, and a 50 ms rest leaves none.
  std::this_thread::sleep_until(frame_start + Duration(1.0 / std::max(screen.frame_rate(), 1)));
  return true;
}

void GameWindow::Hide() { SDL_HideWindow(window_.handle()); }

void GameWindow::Show() { SDL_ShowWindow(window_.handle()); }

void GameWindow::Resize(Vec2Int pixels) { SDL_SetWindowSize(window_.handle(), pixels.x, pixels.y); }

Bitmap GameWindow::DrawnWhole(bool smooth) {
  Composer& composer = Composer::Instance();
  return DrawWhole(renderer_, whole_, composer.list(), composer.atlas(), smooth);
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
  Pointer& pointer = Pointer::Instance();
  switch (event.type) {
    case SDL_QUIT:
      return engine.Quit();
    case SDL_WINDOWEVENT:
      return Handle(event.window, engine);
    case SDL_MOUSEMOTION:
      return pointer.QueueMove(MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.QueuePress(MouseToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.QueueRelease(MouseToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      return pointer.QueueWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return pointer.QueuePress(ToScreen({event.tfinger.x, event.tfinger.y}), FingerOf(event.tfinger));
    case SDL_FINGERMOTION:
      return pointer.QueueMove(ToScreen({event.tfinger.x, event.tfinger.y}), FingerOf(event.tfinger));
    case SDL_FINGERUP:
      return pointer.QueueRelease(ToScreen({event.tfinger.x, event.tfinger.y}), FingerOf(event.tfinger));
    default:
      return;
  }
}

void GameWindow::Handle(const SDL_WindowEvent& event, Engine& engine) {
  if (engine.has_quit()) return;
  damaged_ = true;
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED) edges_.Reset();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
  // Taken from the window's present flags, not from the event, so one assignment covers
  // minimising, hiding and coming back.
  minimised_ = SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  engine.SetPaused(minimised_);
}

Vec2 GameWindow::ToScreen(Vec2 fraction) const {
  const Screen& screen = Screen::Instance();
  // Flips y to run upwards, then moves to the Screen's origin: in a 1080x1920 window with origin
  // (0, 100), the fraction (0.25, 0.25) gives (270, 1440) and then (270, 1340).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(screen.window_size()) - Vec2(screen.origin());
}

Vec2 GameWindow::MouseToScreen(int x, int y) const { return ToScreen((Vec2(x, y) + 0.5f) / Vec2(window_.PointSize())); }

bool GameWindow::Draw(bool resting) {
  if (minimised_) return false;
  if (!Composer::Instance().Compose() && !damaged_) {
    // A rough picture left standing is shown once more, smooth. The answer stays false, so this
    // does not count as a change and end the rest, and its time never reaches edges_.
    if (resting && !shown_smooth_) Present(true);
    return false;
  }

  // A change after a rest, such as a countdown's next second, is drawn smooth at once rather than twice.
  const bool smooth = edges_.Smooth(resting);
  const steady_clock::time_point start = steady_clock::now();
  const Duration drawing = Present(smooth);
  edges_.Took(steady_clock::now() - start, drawing, smooth);
  return true;
}

// Stops the clock before the picture is shown, as EdgeChoice scales up the drawing time alone.
Duration GameWindow::Present(bool smooth) {
  Composer& composer = Composer::Instance();
  const steady_clock::time_point start = steady_clock::now();
  picture_.Draw(renderer_, composer.list(), composer.atlas(), smooth);
  const Duration drawing = steady_clock::now() - start;
  picture_.Present(Screen::Instance().origin());
  SDL_GL_SwapWindow(window_.handle());
  damaged_ = false;
  shown_smooth_ = smooth;
  ++pictures_shown_;
  return drawing;
}

}  // namespace brim
