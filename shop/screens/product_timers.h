// The live texts of a product tile: a countdown to a moment, the countdown of a time-limited offer, and the text of a
// limitation that counts down. Each rewrites itself at most once in a whole second of real time.
#pragma once

#include "platform/draw/text.h"
#include "platform/time/date_time.h"

namespace brim {

class ProductData;

class TimeLeftView : public Component {
 public:
  explicit TimeLeftView(Text& time_left_label) : time_left_label_(time_left_label) {}

  DateTime EndDate() const { return end_date_; }
  // In universal time. Shown at once.
  void SetEndDate(DateTime end_date);
  bool CanUpdateTimer() const;

 protected:
  void OnUpdate() override;

 private:
  void ShowTimeLeft();

  Text& time_left_label_;
  DateTime end_date_;
  int last_update_ = 0;
};

// Shown only while its product's offer window runs.
class ProductTimeLimitedOfferTimerView : public Component {
 public:
  explicit ProductTimeLimitedOfferTimerView(TimeLeftView& timer) : timer_(timer) {}

  void Init(const ProductData& product_data);

 private:
  TimeLeftView& timer_;
};

// While enabled, shows why its product cannot be bought yet. It switches itself off once that needs no countdown, and
// stays off until its tile enables it again.
class ShopProductLimitationView : public Component {
 public:
  // A view that writes into a label of its own shows that label only while it counts down. One that writes into a
  // label it shares, such as the buy button's price, leaves it shown: the tile's refresh writes the price there.
  explicit ShopProductLimitationView(Text& text, bool owns_text = true) : text_(text), owns_text_(owns_text) {}

  void Init(const ProductData* product_data) { SetProductData(product_data); }
  const ProductData* productData() const { return product_data_; }
  void SetProductData(const ProductData* product_data) { product_data_ = product_data; }
  bool isProductDataSet() const { return product_data_ != nullptr; }

 protected:
  void OnEnable() override {
    if (owns_text_) text_.SetEnabled(true);
  }
  void OnDisable() override {
    if (owns_text_) text_.SetEnabled(false);
  }
  void OnUpdate() override;

 private:
  Text& text_;
  bool owns_text_;
  const ProductData* product_data_ = nullptr;
  int last_update_ = 0;
};

}  // namespace brim
