// The journal of a commit cut short is the game's own. One that names anything but the game's records is set aside
// and named on the first screen; one whose file is blocked by a folder is applied around it, and saving goes on.
#include <fstream>

#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "tests/support/game_test.h"
#include "tools/monkey/monkey.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSave = "player_data.json";

class DamagedJournalTest : public GameTest {
 protected:
  fs::path Place(std::string_view name) { return fs::path(config().data_folder) / name; }

  void LeaveJournal(const Json& files) {
    std::ofstream(Place(DataFolder::kJournalName)) << Json::Object().Set("files", files).Dump();
  }
};

TEST_F(DamagedJournalTest, OneThatNamesAnotherFileIsSetAsideAndNamedOnTheFirstScreen) {
  const PlayerData player = SaveOf(StartingPlayer::Middle);
  PrepareSave(player);
  PlayerData planted = player;
  planted.currency = 99'999;
  LeaveJournal(Json::Object()
                   .Set(std::string(kSave), Json(planted.ToJson().Dump()))
                   .Set("services.json", Json(R"({"online": false})")));

  Start();
  EXPECT_EQ(log_.TakeErrors("commit_journal.json.damaged"), 1);
  EXPECT_TRUE(Sees("The old file was kept as commit_journal.json.damaged."));
  EXPECT_FALSE(fs::exists(Place("services.json")));
  EXPECT_EQ(SavedPlayer().currency, player.currency);
}

TEST_F(DamagedJournalTest, OneWhoseSaveIsBlockedByAFolderIsAppliedAndTheGameGoesOnSaving) {
  PlayerData player = SaveOf(StartingPlayer::Middle);
  PrepareSave(player);
  player.currency = 4321;
  LeaveJournal(Json::Object().Set(std::string(kSave), Json(player.ToJson().Dump())));
  fs::remove(Place(kSave));
  fs::create_directory(Place(kSave));

  Start();
  EXPECT_EQ(log_.TakeErrors("It was set aside as player_data.json.damaged"), 1);
  EXPECT_TRUE(Sees("A folder in the place of player_data.json was kept as player_data.json.damaged."));
  EXPECT_FALSE(Sees("could not be read")) << "the saved game itself was put in place";
  // Leaving the level is a save point.
  SetFocus(false);
  SetFocus(true);
  RunFor(1);
  EXPECT_FALSE(Sees("can't be saved"));
  EXPECT_EQ(SavedPlayer().currency, 4321);
  Restart();
  RunFor(1);
  EXPECT_FALSE(Sees("can't be saved"));
  EXPECT_EQ(SavedPlayer().currency, 4321);
}

}  // namespace
}  // namespace brim
