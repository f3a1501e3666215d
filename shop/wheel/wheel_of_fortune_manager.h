// The wheel's bookkeeper, from start-up to the end of the run: it counts the levels won since the last free spin,
// keeps how many free spins were taken, says when the next one is due, and turns a remote rewards text into the pieces
// of a wheel. The counters live in stored settings and are read anew at every access.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/common/singleton.h"
#include "shop/wheel/wheel_of_fortune_bonus.h"

namespace brim {

struct LevelCompletedEvent;

class WheelOfFortuneManager : public FunctioningSingletonMB<WheelOfFortuneManager> {
 public:
  static constexpr std::string_view GAMES_WON_COUNT_KEY = "WheelOfFortune_GAMES_WON_COUNT_KEY";
  static constexpr std::string_view FREE_SPIN_COUNT_KEY = "WheelOfFortune_FREE_SPIN_COUNT_KEY";

  // Wins needed for each free spin in turn, the last repeating. Read once a run; a remote list that cannot be read
  // gives the shipped one.
  static const std::vector<int>& FreeSpinTargets();
  static int GamesWonCount();
  static void SetGamesWonCount(int count);
  static int FreeSpinCount();
  static void SetFreeSpinCount(int count);
  static int CurrentTarget();
  static bool FreeSpinAvailable();

  // Once, at start-up, after the overlay screens: from then on every won level from the wheel's level on counts.
  void Initialize();

  // The pieces of a wheel, in its order. An entry whose kind has no bonus is logged and left out; text that cannot be
  // read is logged and gives no pieces.
  std::vector<WheelOfFortuneBonusData> GetBonusData(std::string_view rewards_json, std::string_view source) const;

  // One kind for each reward of the shop's catalogue, at most one for each reward type; taken from the shop when
  // first asked for.
  // The remote value's pieces, else, with none to be had, those of the shipped value.
  std::vector<WheelOfFortuneBonusData> GetBonusData(std::string_view remote_json, std::string_view shipped_json,
                                                    std::string_view source) const;

  const std::vector<WheelOfFortuneBonus>& bonus_assets() const;

 private:
  void OnLevelCompleted(const LevelCompletedEvent& event);

  mutable std::optional<std::vector<WheelOfFortuneBonus>> bonus_assets_;
};

}  // namespace brim
