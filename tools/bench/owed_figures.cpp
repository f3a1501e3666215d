// A start that finds many rewards still owed, such as a long run cut short over and over: how long it takes to its
// first screen, every reward paid.
#include <chrono>

#include <fmt/format.h>

#include "core/player/owed_rewards.h"
#include "core/player/player_data.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/figures.h"

namespace brim {
namespace {

// As a won level's last step leaves it: one grant of coins.
Json OwedEntry(int id) {
  const Json grant = Json::Object()
                         .Set("Type", "Coins")
                         .Set("Amount", 25)
                         .Set("ItemType", "end_of_level")
                         .Set("ItemId", "")
                         .Set("Reason", "Progression");
  return Json::Object().Set("Id", id).Set("Grants", Json::Array().Push(grant));
}

}  // namespace

void MeasureOwedStart(int entries) {
  BenchGame game;
  Driver& driver = game.driver();
  PlayerData player;
  player.currency = kPlentyOfCoins;
  driver.PrepareSave(player);
  driver.Prepare([entries] {
    Json owed = Json::Array();
    for (int id = 1; id <= entries; ++id) owed.Push(OwedEntry(id));
    DataFolder::Instance().Write(OwedRewards::kFileName,
                                 Json::Object().Set("LastId", entries).Set("Entries", owed).Dump());
  });
  const auto start = std::chrono::steady_clock::now();
  driver.Start();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  PrintFigure(fmt::format("start to the first screen with {} rewards owed", entries), seconds.count(),
              goal::kOwedStartSeconds, "s");
}

}  // namespace brim
