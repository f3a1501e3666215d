// The races' countdowns: one tick a second for all of them, and their texts.
//
//   layout.time_left.node().Add<Countdown>([this](DateTime now) { UpdateTimerLabel(now); });
#pragma once

#include <functional>
#include <string>

#include "core/common/singleton.h"
#include "platform/time/date_time.h"

namespace brim {

// "1st", "2nd", "3rd", and "th" after every other number.
std::string GetOrdinal(int number);
// "2d 5h" from a day on, "05:03:09" below it. It carries no sign.
std::string FormatTimeLeft(TimeSpan span);

// Hands out the universal time once a second of game time, for the whole run.
class MenuGlobalTimer : public FunctioningSingletonMB<MenuGlobalTimer> {
 public:
  using Callback = std::function<void(DateTime now)>;

  // Also calls it at once. A callback that fails is logged, and disturbs no other.
  Subscription RegisterTimerCallback(Callback callback);

 private:
  void OnStart() override { StartRoutine(Tick()); }
  Routine Tick();

  Signal<> timer_callback_;
};

// Keeps a callback registered with the timer for as long as its node is active.
class Countdown : public Component {
 public:
  explicit Countdown(MenuGlobalTimer::Callback callback) : callback_(std::move(callback)) {}

 private:
  void OnEnable() override;
  void OnDisable() override { registration_.Reset(); }

  MenuGlobalTimer::Callback callback_;
  Subscription registration_;
};

}  // namespace brim
