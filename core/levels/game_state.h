// Where a level stands, and what the services may ask of the level that is being played.
#pragma once

#include <string_view>

#include "platform/base/ref.h"

namespace brim {

enum class EGameState { StandBy, Started, Fail, Win, Revive, Custom02, Custom03, Custom04, Custom05 };

// Why a level ended without a win.
enum class EFailReason { Unknown, NoMovesLeft, NotEnoughSpace, RetryLevel, BackToMenu };

std::string_view ToString(EGameState state);
std::string_view ToString(EFailReason reason);

// Implemented by the game scene's manager, which calls SetCurrent(*this) when it is created.
class ILevelSession {
 public:
  // None outside the game scene.
  static ILevelSession* Current();
  // Holds until `manager` is destroyed.
  template <class Manager>
  static void SetCurrent(Manager& manager) {
    Connect(manager, manager);
  }
  // A level is in the state Started.
  static bool IsStarted();

  virtual EGameState GetGameState() const = 0;
  virtual int GetMovesLeft() const = 0;
  // Seconds of game time in the state Started.
  virtual float TimeSpentInLevel() const = 0;
  // Enters the state Revive, unforced.
  virtual void Revive() = 0;

 protected:
  ~ILevelSession() = default;

 private:
  static void Connect(ILevelSession& session, const Tracked& lifetime);
};

}  // namespace brim
