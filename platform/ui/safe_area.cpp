/*
 * Turns the screen's safe rectangle into anchors as fractions of the screen's size, once when
 * built and again on each resize.
 */
#include "platform/ui/safe_area.h"

#include "platform/draw/screen.h"

namespace brim {

SafeAreaFitter::SafeAreaFitter() {
  Fit();
  Keep(Screen::Instance().resized.Subscribe([this] { Fit(); }));
}

void SafeAreaFitter::Fit() {
  const Screen& screen = Screen::Instance();
  const Rect safe = screen.SafeArea();
  node().Stretch().SetAnchors(safe.min / screen.size(), safe.max / screen.size());
}

}  // namespace brim
