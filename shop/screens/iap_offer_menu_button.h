// An offer's button at the side of the menu's home page. It shows while its offer can be bought, with the offer's
// countdown, and a press opens the offer's pop-up. Once hidden it stays so until the home page binds it again.
#pragma once

#include <functional>
#include <string_view>

#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/decor.h"

namespace brim {

class ProductData;
class ProductTimeLimitedOfferTimerView;

class IAPOfferMenuButton : public Component {
 public:
  using Pressed = std::function<void(ProductData&)>;

  IAPOfferMenuButton(std::string_view art, bool has_timer);

  // None only forgets the product: the button stays as it is until RefreshActiveState.
  void Init(ProductData* product_data, Pressed on_button_pressed);
  void RefreshActiveState();

  ProductData* productData() const { return product_data_; }
  kit::PlateButton& button() const { return side_button_.button; }

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe() { product_events_.Clear(); }

  const kit::SideButton side_button_;
  ProductTimeLimitedOfferTimerView* timer_view_;
  ProductData* product_data_ = nullptr;
  Pressed on_button_pressed_;
  Subscriptions product_events_;
};

}  // namespace brim
