// What the game asks of the device it runs on: its own name there, the network, haptics, the clipboard, the browser and
// the app store's review dialog.
#pragma once

#include <functional>
#include <string>

namespace brim {

enum class HapticPreset {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

class Device {
 public:
  static Device& Instance();
  virtual ~Device() = default;

  virtual std::string ApplicationVersion() const = 0;
  virtual std::string ApplicationIdentifier() const = 0;
  virtual bool IsInternetReachable() const = 0;

  virtual bool SupportsHaptics() const = 0;
  virtual void PlayHaptic(HapticPreset preset) = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenPage(const std::string& address) = 0;

  // A review is requested, then launched. Each answers on a later frame with whether it worked.
  virtual void RequestReviewFlow(std::function<void(bool)> done) = 0;
  virtual void LaunchReviewFlow(std::function<void(bool)> done) = 0;
};

}  // namespace brim
