/*
 * Asks the device for a review flow and launches it only once that is granted; a refusal answers
 * false without launching anything.
 */
#include "interface/rating/native_popup.h"

#include "platform/services/device.h"

namespace brim {

void AndroidNativePopup::Show(std::function<void(bool)> callback) {
  const auto finish = [self = Ref(*this), callback = std::move(callback)](bool success) {
    if (self) callback(success);
  };
  Device::Instance().RequestReviewFlow([finish](bool granted) {
    if (!granted) return finish(false);
    Device::Instance().LaunchReviewFlow(finish);
  });
}

}  // namespace brim
