// A button that opens the shop manager's own shop screen. It shows only while the shop can be opened.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Button;
class ShopScreenView;

class OpenShopButtonWidget : public Component {
 public:
  explicit OpenShopButtonWidget(Button& button);

  virtual void RefreshActiveState();
  virtual void OnWidgetButtonPressed();

 protected:
  void OnStart() override;
};

}  // namespace brim
