// A careless, restless player for finding faults: it taps whatever it meets, drags at random, leaves and comes back,
// restarts, turns the clock both ways, makes adverts and purchases fail and runs at uneven frame rates. The same seed
// plays the same game. It stops at the first fault: a negative balance, a dead end (see way_back.h), or anything the
// driver cannot do, such as a game that no longer starts.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/player/player_data.h"
#include "platform/base/random.h"
#include "platform/services/service_settings.h"
#include "tools/driver/driver.h"

namespace brim {

class MonkeyFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a run begins.
enum class StartingPlayer { New, Middle, Late };
std::string_view NameOf(StartingPlayer player);
// The save of a returning player; a new one has none.
PlayerData SaveOf(StartingPlayer player);

// An error that the game logs by design, as when a purchase fails. Some depend on the state of the game as it logs
// them.
bool IsExpected(std::string_view error);

class Monkey {
 public:
  static constexpr int kActionsBetweenWaysBack = 40;

  // Prepares the driver's data folder for that player; the game starts with the first action.
  Monkey(Driver& driver, std::uint64_t seed, StartingPlayer player);

  // Throws a MonkeyFault that tells what happened, the latest actions first.
  void Play(int actions);

  // Where the player stands now, in one line.
  std::string Summary();
  // The actions so far, latest last, for a report.
  const std::deque<std::string>& recent() const { return recent_; }

 private:
  void Act();
  void Note(std::string action);
  void Fail(std::string_view what);
  void CheckBalances();
  void ApplyServices() const;

  void TapWidget();
  void TapAnywhere();
  void DoubleTap();
  void DragAnywhere();
  void PlayMove();
  void LeaveAndComeBack();
  void Restart();
  void JumpClock();
  void ChangeServices();
  void RunUneven();

  Vec2 AnyPoint();
  void RunUneven(double seconds);

  Driver& driver_;
  Random random_;
  // What the outside services do, carried over restarts.
  ServiceSettings services_;
  Subscription on_launch_;
  std::deque<std::string> recent_;
  int action_ = 0;
};

}  // namespace brim
