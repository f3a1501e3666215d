// Tells the player, while their progress cannot be saved (a full disk, a folder that cannot be written), that it is
// not, and that the game keeps trying; the log names the folder. It speaks on the first screen in view once saving
// has failed, and again at each new screen while it still fails, for a few seconds or until tapped. An object of the
// first scene that lasts the whole run.
#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace brim {

class SaveTroubleNotice final : public Component {
 public:
  static constexpr float kShowSeconds = 8;
  // The one place of this text.
  static std::string Text();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Watch();

  bool is_dismissed_ = false;
  // Set at each scene load, so that a new screen says it again.
  bool is_due_ = true;
  Subscription loads_;
};

}  // namespace brim
