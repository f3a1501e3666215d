// A save that fails, on a full disk or a folder that cannot be written, is told to the player on screen for as long as
// it fails, and the game goes on trying.
#include "core/common/common_types.h"
#include "interface/framework/widgets/save_trouble_notice.h"
#include "platform/storage/file_system.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

// Every write fails while the disk is full.
struct FullDisk : FileSystem {
  bool Write(const std::filesystem::path& file, std::string_view bytes) override {
    return !is_full && FileSystem::Write(file, bytes);
  }
  bool is_full = false;
};

class SaveTroubleTest : public GameTest {
 protected:
  SaveTroubleTest() { config().file_system = disk_; }

  std::shared_ptr<FullDisk> disk_ = std::make_shared<FullDisk>();
};

TEST_F(SaveTroubleTest, ThePlayerIsToldWhileProgressCannotBeSavedAndAgainOnTheNextScreen) {
  PlayerData player;
  player.level = 20;
  PrepareSave(player);
  Start();
  EXPECT_FALSE(Sees("can't be saved"));
  disk_->is_full = true;
  // Leaving the level is a save point: it fails, and says so.
  SetFocus(false);
  SetFocus(true);
  RunFor(1);
  EXPECT_TRUE(Sees("Your progress can't be saved right now."));
  EXPECT_EQ(log_.TakeErrors(fmt::format("the game's progress is not saved in {}", config().data_folder.string())), 1);
  RunFor(SaveTroubleNotice::kShowSeconds + 1);
  EXPECT_FALSE(Sees("can't be saved"));

  // Still failing at the next screen, it says so again.
  Tap("Close");
  Tap("Play");
  WaitForScene(CommonTypes::SCENE_GAME);
  RunFor(1);
  EXPECT_TRUE(Sees("Your progress can't be saved right now."));

  // Once the disk has room, the next tries work and the notice goes.
  disk_->is_full = false;
  SetFocus(false);
  SetFocus(true);
  RunFor(6);
  EXPECT_FALSE(Sees("can't be saved"));
  EXPECT_EQ(SavedPlayer().level, 20);
  log_.TakeErrors("Could not write");
}

}  // namespace
}  // namespace brim
