// Makes a button restore the player's purchases. Its node disappears for good once that has been done on this device,
// and the button greys while the shop is closed, since the store would have nothing to restore into.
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
  Button& button_;
  Subscriptions shop_changes_;
};

}  // namespace brim
