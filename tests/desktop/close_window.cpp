// close_window WINDOW: asks an X window to close, as its close button does: the window manager's request, which the
// game may answer as it likes, rather than destroying the window under it.
#include <cstdlib>
#include <iostream>
#include <string>

#include <X11/Xlib.h>

int main(int count, char** values) {
  if (count != 2) {
    std::cerr << "usage: close_window WINDOW\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "close_window: no display\n";
    return 1;
  }
  const Window window = std::stoul(values[1]);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);
  return sent ? 0 : 1;
}
