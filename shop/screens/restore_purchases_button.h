// Makes a button restore the player's purchases. Its node disappears for good once that has been done on this device.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Button;

class RestorePurchasesButton : public Component {
 public:
  explicit RestorePurchasesButton(Button& button);

  void Init();
  void Refresh();
  void OnClick();

 private:
  Subscription purchases_restored_;
};

}  // namespace brim
