// The device and the publisher's kit as a desktop can stand in for them. What was asked of them can be watched.
#pragma once

#include "platform/base/signal.h"
#include "platform/services/device.h"
#include "platform/services/services_kit.h"

namespace brim {

class LocalDevice final : public Device, public ServicesKit {
 public:
  static LocalDevice& Instance();

  std::string ApplicationVersion() const override;
  std::string ApplicationIdentifier() const override;
  bool IsInternetReachable() const override;
  bool SupportsHaptics() const override;
  void PlayHaptic(HapticPreset preset) override { haptic_played(preset); }
  void CopyToClipboard(const std::string& text) override;
  void OpenPage(const std::string& address) override;
  void RequestReviewFlow(std::function<void(bool)> done) override;
  void LaunchReviewFlow(std::function<void(bool)> done) override;

  bool IsInitialized() const override;
  bool IsRemoteConfigInitialized() const override { return IsInitialized(); }
  void EnablePushNotifications() override { push_enabled_ = true; }

  const std::string& clipboard() const { return clipboard_; }
  const std::string& last_page() const { return last_page_; }
  int reviews_launched() const { return reviews_launched_; }
  bool push_enabled() const { return push_enabled_; }

  Signal<HapticPreset> haptic_played;

 private:
  std::string clipboard_;
  std::string last_page_;
  int reviews_launched_ = 0;
  bool push_enabled_ = false;
};

}  // namespace brim
