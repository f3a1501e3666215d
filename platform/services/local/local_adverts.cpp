// Adverts that show a placeholder instead of asking a network.
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/adverts.h"
#include "platform/services/local/advert_screen.h"
#include "platform/services/service_queue.h"
#include "platform/services/service_settings.h"

namespace brim {
namespace {

// Plays both kinds of advert on one AdvertScreen at a time, with the settings deciding whether any
// is available or fails.
class LocalAdverts final : public Adverts {
 public:
  bool IsRewardedAvailable() const override { return settings_.online && settings_.adverts_available; }
  bool IsInterstitialAvailable() const override { return IsRewardedAvailable(); }

  // The screen goes up inside the call, so that a second tap already lands on it.
  void ShowRewarded(std::string_view placement_name, std::string_view /*placement_id*/) override {
    // Only logged: no event is raised, so the caller hears nothing about this second request.
    if (screen_) return LogWarning("The advert for {} was not shown: another is playing.", placement_name);
    if (!CanShow()) return Raise(rewarded_failed_to_show);
    Raise(rewarded_started);
    screen_ = AdvertScreen::Show(/*is_rewarded=*/true, settings_.advert_seconds, [this](bool watched) {
      // Posted ahead of the closing event; a screen closed early posts the closing event alone.
      if (watched) Raise(rewarded);
      Raise(rewarded_closed);
    });
  }

  void ShowInterstitial(std::string_view /*placement_name*/, std::string_view /*placement_id*/) override {
    // Unlike a rewarded advert, one that cannot be shown is dropped without an event.
    if (screen_ || !CanShow()) return;
    Raise(interstitial_shown);
    screen_ = AdvertScreen::Show(/*is_rewarded=*/false, settings_.advert_seconds, [](bool) {});
  }

 private:
  static void Raise(const Signal<>& event) {
    // Posted instead of called, so listeners do not run inside Show. The signal is captured by
    // reference and must outlive the queued call.
    ServiceQueue::Instance().Post([&event] { event(); });
  }

  bool CanShow() const { return IsRewardedAvailable() && !settings_.adverts_fail_to_show; }

  void ReportAvailability() {
    const bool available = IsRewardedAvailable();
    // The exchange stores the new state and answers the old one, so listeners hear changes only.
    if (std::exchange(was_available_, available) != available) rewarded_availability_changed(available);
  }

  const ServiceSettings& settings_ = ServiceSettings::Instance();
  // Needs `settings_`, which must stay declared above it. Starting from the current state keeps
  // the first poll from reporting a change.
  bool was_available_ = IsRewardedAvailable();
  Subscription poll_ = ServiceQueue::Instance().polled.Subscribe([this] { ReportAvailability(); });
  // Not reset here: the checks above count on it testing false once the screen is destroyed.
  Ref<AdvertScreen> screen_;
};

}  // namespace

Adverts& Adverts::Instance() { return Engine::Global<LocalAdverts>(); }

}  // namespace brim
