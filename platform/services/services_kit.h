// The publisher's services kit as a whole: whether it is ready, and its push-notification switch.
#pragma once

namespace brim {

class ServicesKit {
 public:
  static ServicesKit& Instance();
  virtual ~ServicesKit() = default;

  virtual bool IsInitialized() const = 0;
  // The kit's own remote configuration, not the game's.
  virtual bool IsRemoteConfigInitialized() const = 0;
  virtual void EnablePushNotifications() = 0;
};

}  // namespace brim
