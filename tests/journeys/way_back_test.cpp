// The random player's way back to a level holds for every state the game can be put in, a clock turned back days
// before the last refill among them.
#include "tools/monkey/way_back.h"

#include "core/player/player_data.h"
#include "core/player/player_service.h"
#include "platform/services/service_settings.h"
#include "platform/time/date_time.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

class WayBackTest : public GameTest {};

// With no lives, no coins and no adverts, only the next life leads back, and it is due an interval after the last
// refill: days away once the clock was turned back.
TEST_F(WayBackTest, APlayerWithoutLivesWaitsForTheNextOneHoweverFarTheClockWasTurnedBack) {
  PlayerData player;
  player.level = 20;
  player.currency = 0;
  PrepareSave(player);
  Start();
  PlayerService& service = *PlayerService::Instance();
  service.DecreaseLives("test", "test", {}, service.GetLives());
  service.Save();
  const DateTime days_before = DateTime::UtcNow().AddDays(-3);
  Kill();
  SetClock(days_before);
  Start();
  ServiceSettings::Instance().adverts_available = false;
  Random random(1);
  EXPECT_TRUE(FindWayBack(*this, random));
}

}  // namespace
}  // namespace brim
