// Two plain screens and a bank of buttons for trying the overlay queue by hand. The game never shows them; a test scene
// adds both screens to its manager, the second above the first, and a tester anywhere.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class OverlayExampleOne : public OverlayUIScreenBase {
 public:
  OverlayExampleOne();
};

class OverlayExampleTwo : public OverlayUIScreenBase {
 public:
  OverlayExampleTwo();
};

// Draws one button for each action, above every overlay. The actions log what the manager answers.
class OverlayExampleTester : public Component {
 public:
  OverlayExampleTester();

  void ShowOverlayOne();
  void ShowOverlayTwo();
  void ShowOrderedSequence();
  void HideCurrentOverlay();
  void HideCurrentOverlayAndShowOne();
  void AddOverlayOneOnQueue();
  void AddOverlayTwoOnQueue();
  void DequeueNow();
  void ClearQueue();
  void ClearQueueAndHide();
};

}  // namespace brim
