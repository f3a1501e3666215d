// What a reward may also inherit, to hear about the product that holds it.
#pragma once

#include "platform/base/signal.h"

namespace brim {

class ProductData;

class IInitializesWithProductData {
 public:
  virtual bool IsInitialized() const = 0;
  // At the end of the product's own Initialize.
  virtual void Initialize(const ProductData& product) = 0;

  Signal<> Initialized;

 protected:
  ~IInitializesWithProductData() = default;
};

class IOnProductFirstBecameAvailable {
 public:
  // The product's offer window has opened by itself.
  virtual void OnProductFirstBecameAvailable(const ProductData& product) = 0;

 protected:
  ~IOnProductFirstBecameAvailable() = default;
};

}  // namespace brim
