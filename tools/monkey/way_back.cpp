#include "tools/monkey/way_back.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "level/game/game_manager.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tools/driver/level_report.h"
#include "tools/driver/sight.h"
#include "tools/solver/playthrough.h"

namespace brim {
namespace {

constexpr std::array kWaysOn{"Close",   "Continue", "Claim",    "Skip",   "Play",
                             "HomeTab", "Retry",    "TryAgain", "PlayOn", "CancelPurchase"};
constexpr int kMostTouches = 200;
constexpr int kTouchesBetweenWaits = 15;
constexpr double kSecondsAfterATouch = 1.5;
// Long enough for a life to come back.
constexpr double kWaitSeconds = 30 * 60;

bool IsWayOn(const Widget& widget) { return std::ranges::find(kWaysOn, widget.node->name()) != kWaysOn.end(); }

// Until the level takes a throw, or the screen has had time to answer the last touch.
bool Answers(Driver& driver) {
  for (int frame = 0; frame < RoundToInt(kSecondsAfterATouch / Driver::kFrameSeconds); ++frame) {
    if (IsPlayableLevel(driver)) return true;
    driver.Step();
  }
  return IsPlayableLevel(driver);
}

// With the game open, in the longest frames that the game clock still follows in full. A clock turned back puts the
// next life an interval after the last refill, which may be days away: a player without lives comes back when it is
// due.
void WaitAWhile(Driver& driver, const std::function<void(std::string)>& note) {
  const std::shared_ptr<DefaultTimer>& countdown = LivesService::Instance()->RefillCountdownTimer();
  const double due = countdown && PlayerService::Instance()->GetLives() == 0 ? countdown->GetLeftDuration() : 0;
  if (due > kWaitSeconds) {
    if (note)
      note(fmt::format("on the way back, comes back {:.1f} hours later, when the next life is due", due / 3600));
    driver.AdvanceClock(TimeSpan::FromSeconds(due));
    driver.Restart();
    return;
  }
  if (note) note(fmt::format("on the way back, waits {} minutes", RoundToInt(kWaitSeconds / 60)));
  for (double waited = 0; waited < kWaitSeconds; waited += Clock::kMaxGameStep) {
    driver.game().engine().Step(Clock::kMaxGameStep);
  }
}

}  // namespace

bool IsPlayableLevel(Driver& driver) {
  if (!driver.IsRunning() || !driver.IsSceneInView() || Scene::Instance().name() != "Game") return false;
  return RunningLevel().IsPlaying() && IsPlayersTurn();
}

bool FindWayBack(Driver& driver, Random& random, const std::function<void(std::string)>& note) {
  for (int touch = 0; touch < kMostTouches; ++touch) {
    if (Answers(driver)) return true;
    if (touch % kTouchesBetweenWaits == kTouchesBetweenWaits - 1) WaitAWhile(driver, note);
    std::vector<Widget> widgets = FindWidgets();
    std::erase_if(widgets, [](const Widget& widget) { return !widget.CanBePressed(); });
    std::vector<Widget> ways_on = widgets;
    std::erase_if(ways_on, [](const Widget& widget) { return !IsWayOn(widget); });
    // Mostly the obvious way, but not always, so that a loop between two pop-ups is left in the end.
    const std::vector<Widget>& choices = !ways_on.empty() && random.Value() < 0.7f ? ways_on : widgets;
    if (choices.empty()) continue;
    const Widget& choice = choices[random.Range(0, static_cast<int>(choices.size()))];
    if (note) note("on the way back, taps " + choice.node->Path());
    driver.TapAt(choice.point);
  }
  return false;
}

}  // namespace brim
