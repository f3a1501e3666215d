// The window that the game is played in, and its main loop. Make it before the engine, so that it outlives it.
#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/desktop/render_target.h"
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

 private:
  void Handle(const SDL_Event& event, Engine& engine);
  void Handle(const SDL_WindowEvent& event, Engine& engine);
  // From fractions of the window, y down.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;
  // False when there was nothing new to show.
  bool Draw(bool resting);
  void Show(bool smooth);

  GlWindow window_;
  Renderer renderer_;
  RenderTarget target_;
  bool minimised_ = false;
  bool damaged_ = true;
  bool shown_smooth_ = true;
  // Rises with every slow picture and falls with every quick one.
  int strain_ = 0;
};

}  // namespace brim
