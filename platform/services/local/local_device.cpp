#include "platform/services/local/local_device.h"

#include "platform/engine.h"
#include "platform/services/service_queue.h"
#include "platform/services/service_settings.h"

namespace brim {

Device& Device::Instance() { return LocalDevice::Instance(); }
ServicesKit& ServicesKit::Instance() { return LocalDevice::Instance(); }
LocalDevice& LocalDevice::Instance() { return Engine::Global<LocalDevice>(); }

std::string LocalDevice::ApplicationVersion() const { return BRIM_VERSION; }
std::string LocalDevice::ApplicationIdentifier() const { return BRIM_IDENTIFIER; }
bool LocalDevice::IsInternetReachable() const { return ServiceSettings::Instance().online; }
bool LocalDevice::SupportsHaptics() const { return ServiceSettings::Instance().haptics_supported; }
bool LocalDevice::IsInitialized() const { return ServiceSettings::Instance().kit_ready; }

void LocalDevice::CopyToClipboard(const std::string& text) {
  clipboard_ = text;
  if (const auto& copy = Engine::Instance().config().copy_to_clipboard) copy(text);
}

void LocalDevice::OpenPage(const std::string& address) {
  last_page_ = address;
  if (const auto& open = Engine::Instance().config().open_page) open(address);
}

void LocalDevice::RequestReviewFlow(std::function<void(bool)> done) {
  ServiceQueue::Instance().Post(
      [this, done = std::move(done)] { done(IsInternetReachable() && ServiceSettings::Instance().review_succeeds); });
}

// There is no store dialog to show, so a launch goes exactly as a request does.
void LocalDevice::LaunchReviewFlow(std::function<void(bool)> done) {
  ++reviews_launched_;
  RequestReviewFlow(std::move(done));
}

}  // namespace brim
