// The app store's own review dialog.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace brim {

class INativePopup {
 public:
  // Calls back once, on a later frame, with whether the dialog was launched.
  virtual void Show(std::function<void(bool)> callback) = 0;

 protected:
  ~INativePopup() = default;
};

// The store knows the application by itself. Nothing is called back once this is destroyed.
class AndroidNativePopup final : public Component, public INativePopup {
 public:
  void Show(std::function<void(bool)> callback) override;
};

}  // namespace brim
