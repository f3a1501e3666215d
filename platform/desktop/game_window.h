// The window that the game is played in, and its main loop. Make it before the engine, so that it outlives it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/desktop/edge_choice.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace brim {

class Engine;

class GameWindow {
 public:
  // Throws when there is no display or no OpenGL ES 3.
  explicit GameWindow(const char* title);

  // Steps and draws until the engine has quit. Closing the window, SIGTERM and SIGINT make it quit.
  void Run(Engine& engine);
  // One turn of that loop: the input, a step, a picture when there is a new one, and the wait for the next turn.
  // False once the engine has quit.
  bool RunFrame(Engine& engine);

  // Pictures drawn since the window opened.
  int pictures_shown() const { return pictures_shown_; }
  void SetIcon(const std::filesystem::path& picture) { window_.SetIcon(picture); }
  // As minimising does; a window manager is not needed for it.
  void Hide();
  void Show();
  // As dragging its edge does, in pixels.
  void Resize(Vec2Int pixels);
  Vec2Int PixelSize() const { return window_.PixelSize(); }

  // The picture the window shows now, RGBA from the top left, and the same moment drawn whole, smooth or rough, as a
  // window that keeps nothing from the frame before would draw it.
  Bitmap Shown() const { return picture_.Read(); }
  Bitmap DrawnWhole(bool smooth);
  // Whether the last picture shown was drawn with smooth edges.
  bool shown_smooth() const { return shown_smooth_; }

 private:
  void Handle(const SDL_Event& event, Engine& engine);
  void Handle(const SDL_WindowEvent& event, Engine& engine);
  // From fractions of the window, y down.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;
  // False when there was nothing new to show.
  bool Draw(bool resting);
  // Answers how long drawing the picture took, before it was shown.
  std::chrono::duration<double> Present(bool smooth);

  GlWindow window_;
  Renderer renderer_;
  KeptPicture picture_;
  RenderTarget whole_;
  bool minimised_ = false;
  bool damaged_ = true;
  bool shown_smooth_ = true;
  EdgeChoice edges_;
  int pictures_shown_ = 0;
  std::optional<std::chrono::steady_clock::time_point> frame_start_;
  std::chrono::steady_clock::time_point last_change_;
  // Whether the last change came after a rest, with nothing changing around it.
  bool lone_change_ = false;
};

}  // namespace brim
