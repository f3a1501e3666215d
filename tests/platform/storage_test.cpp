#include <fstream>
#include <limits>

#include "platform/desktop/synced_file_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

// Counts the steps that change the disk. From `first_failure` on, all of them fail, as if the power had been cut; a
// write that fails leaves half of its bytes.
struct FailingFileSystem : FileSystem {
  bool Works() { return steps++ < first_failure; }
  bool Write(const fs::path& file, std::string_view bytes) override {
    const bool works = Works();
    return FileSystem::Write(file, bytes.substr(0, bytes.size() / (works ? 1 : 2))) && works;
  }
  bool Sync(const fs::path& path) override { return Works() && SyncedFileSystem().Sync(path); }
  bool Rename(const fs::path& from, const fs::path& to) override { return Works() && FileSystem::Rename(from, to); }
  bool Remove(const fs::path& file) override { return Works() && FileSystem::Remove(file); }

  void FailAfter(int count) { first_failure = steps + count; }
  void Recover() { first_failure = std::numeric_limits<int>::max(); }

  int steps = 0;
  int first_failure = std::numeric_limits<int>::max();
};

class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    config_.file_system = files_;
    config_.records = {"save", "a", "b", std::string(StoredSettings::kFileName)};
    Restart();
  }

  static DataFolder& folder() { return DataFolder::Instance(); }
  static StoredSettings& settings() { return StoredSettings::Instance(); }

  std::shared_ptr<FailingFileSystem> files_ = std::make_shared<FailingFileSystem>();
};

TEST_F(StorageTest, AWriteCutOffAtAnyStepLeavesTheOldStateOrTheNewOneForTheNextStart) {
  // Write, sync, rename; only the folder's sync comes after the new file is in place.
  constexpr int kStepsToReplace = 3;
  for (const bool is_first_write : {true, false}) {
    for (int steps = 0; steps <= kStepsToReplace + 1; ++steps) {
      SCOPED_TRACE(fmt::format("{} write cut off after {} steps", is_first_write ? "first" : "second", steps));
      files_->Recover();
      folder().Clear();
      Restart();
      if (!is_first_write) {
        ASSERT_TRUE(folder().Write("save", "the old text"));
        settings().SetString("key", "old");
        settings().Flush();
      }
      files_->FailAfter(steps);
      folder().Write("save", "the new text");
      files_->FailAfter(steps);
      settings().SetString("key", "new");
      settings().Flush();

      // The power is cut, and comes back for the next start.
      files_->Recover();
      Restart();
      const bool replaced = steps >= kStepsToReplace;
      const std::optional<std::string> old_save = is_first_write ? std::nullopt : std::optional("the old text");
      EXPECT_EQ(folder().Read("save"), replaced ? "the new text" : old_save);
      EXPECT_EQ(settings().GetString("key", "none"), replaced ? "new" : is_first_write ? "none" : "old");
      EXPECT_EQ(log_.TakeErrors("Could not write"), replaced ? 0 : 2);
      EXPECT_EQ(log_.TakeErrors(), 0) << "nothing is set aside";
    }
  }
}

TEST_F(StorageTest, WhatAFrameWritesToSeveralFilesReachesTheNextStartAllOrNone) {
  // Journal: write, sync, rename, folder sync; each of two files: write, sync, rename; folder sync; the journal's
  // removal and a last folder sync.
  constexpr int kStepsToCommit = 4 + 2 * 3 + 3;
  constexpr int kStepsToJournal = 3;
  for (int steps = 0; steps <= kStepsToCommit; ++steps) {
    SCOPED_TRACE(fmt::format("cut off after {} steps", steps));
    files_->Recover();
    folder().Clear();
    Restart();
    ASSERT_TRUE(folder().Write("save", "old"));
    settings().SetString("key", "old");
    settings().Flush();

    files_->FailAfter(steps);
    folder().BeginCommit();
    folder().Write("save", "new");
    settings().SetString("key", "new");
    Step();
    files_->Recover();
    Restart();

    const std::string expected = steps >= kStepsToJournal ? "new" : "old";
    EXPECT_EQ(folder().Read("save"), expected);
    EXPECT_EQ(settings().GetString("key"), expected);
    EXPECT_FALSE(std::filesystem::exists(folder().path() / DataFolder::kJournalName));
    // A second commit after the start must not be undone by anything the first one left.
    folder().Write("save", "later");
    Restart();
    EXPECT_EQ(folder().Read("save"), "later");
    EXPECT_EQ(settings().GetString("key"), expected);
    log_.TakeErrors();
  }
}

TEST_F(StorageTest, AFailedCommitIsTriedAgainWholeAndItsJournalNeverOutlivesALaterCommit) {
  folder().BeginCommit();
  folder().Write("a", "1");
  folder().Write("b", "1");
  // The journal and the first file are in place; the second file fails.
  files_->FailAfter(4 + 3 + 1);
  Step();
  EXPECT_EQ(log_.TakeErrors("Could not write a, b"), 1);
  files_->Recover();
  EXPECT_EQ(folder().Read("b"), "1") << "the running game sees what it wrote";

  // A later write of one file alone still goes through a journal, which replaces the stale one, and takes the first
  // commit's files along.
  EXPECT_TRUE(folder().Write("a", "2"));
  Restart();
  EXPECT_EQ(folder().Read("a"), "2");
  EXPECT_EQ(folder().Read("b"), "1");
  EXPECT_EQ(log_.TakeErrors(), 0);
}

// What must not be said before its files are stored for good, such as a store's answer to a charge.
TEST_F(StorageTest, WhatWaitsForTheCommitRunsOnceItsFilesAreOnTheDisk) {
  std::vector<std::string> ran;
  folder().WhenCommitted([&] { ran.push_back("at once"); });
  EXPECT_THAT(ran, testing::ElementsAre("at once"));

  folder().BeginCommit();
  folder().Write("a", "1");
  folder().WhenCommitted([&] { ran.push_back("after a"); });
  folder().Write("b", "1");
  files_->FailAfter(2);
  EXPECT_FALSE(folder().Commit());
  EXPECT_EQ(log_.TakeErrors("Could not write a, b"), 1);
  EXPECT_EQ(ran.size(), 1U) << "not after a failed commit";

  files_->Recover();
  // It may write in turn: that is a commit of its own.
  folder().WhenCommitted([&] {
    ran.push_back("after the retry");
    folder().Write("c", "1");
  });
  EXPECT_TRUE(folder().Commit());
  EXPECT_THAT(ran, testing::ElementsAre("at once", "after a", "after the retry"));
  EXPECT_TRUE(folder().Commit());
  EXPECT_EQ(ran.size(), 3U) << "once only";
  Restart();
  EXPECT_EQ(folder().Read("a"), "1");
  EXPECT_EQ(folder().Read("c"), "1");
}

TEST_F(StorageTest, AJournalFoundAtTheStartIsAppliedBeforeAnythingIsRead) {
  const auto leave_journal = [&](std::string_view text) {
    std::ofstream(folder().path() / DataFolder::kJournalName) << text;
    Restart();
  };
  folder().Write(StoredSettings::kFileName, R"({"strings": {"key": "old"}})");
  leave_journal(R"({"files": {"stored_settings.json": "{\"strings\": {\"key\": \"new\"}}", "save": "new"}})");
  EXPECT_EQ(settings().GetString("key"), "new");
  EXPECT_EQ(folder().Read("save"), "new");
  EXPECT_FALSE(folder().Exists(DataFolder::kJournalName));
  EXPECT_EQ(log_.TakeErrors(), 0);

  // A journal that names a file outside the folder, or that was cut off, is set aside unapplied.
  for (const char* text : {R"({"files": {"save": "x", "../outside": "x"}})", R"({"files": {"save": "x")"}) {
    SCOPED_TRACE(text);
    leave_journal(text);
    EXPECT_EQ(folder().Read("save"), "new");
    EXPECT_FALSE(std::filesystem::exists(folder().path().parent_path() / "outside"));
    EXPECT_EQ(log_.TakeErrors("set aside"), 1);
    folder().Clear();
    folder().Write("save", "new");
  }
}

// A journal is the game's own: one that would write anything but the game's records (the running game's log, the
// stand-in services' settings, a name no file system takes, thousands of files) is damage, and nothing of it is
// applied.
TEST_F(StorageTest, AJournalThatNamesAnyOtherFileIsSetAsideUnapplied) {
  std::string thousands;
  for (int file = 0; file < 10'000; ++file) thousands += fmt::format(R"(, "planted-{}": "x")", file);
  const std::pair<std::string_view, std::string> cases[] = {
      {"the running game's log", R"(, "brimtower.log": "planted")"},
      {"the services' settings", R"(, "services.json": "{\"online\": false}")"},
      {"a name of 300 bytes", fmt::format(R"(, "{}": "x")", std::string(300, 'n'))},
      {"ten thousand files", thousands},
  };
  for (const auto& [what, others] : cases) {
    SCOPED_TRACE(what);
    folder().Clear();
    folder().Write("save", "old");
    std::ofstream(folder().path() / "brimtower.log") << "the running game's";
    std::ofstream(folder().path() / DataFolder::kJournalName) << R"({"files": {"save": "new")" << others << "}}";
    Restart();
    EXPECT_EQ(folder().Read("save"), "old");
    EXPECT_EQ(folder().Read("brimtower.log"), "the running game's");
    EXPECT_FALSE(folder().Exists("services.json"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder().path()), fs::directory_iterator()), 3)
        << "the save, the log and the journal set aside";
    EXPECT_FALSE(folder().Exists(DataFolder::kJournalName));
    ASSERT_EQ(folder().set_aside().size(), 1);
    EXPECT_EQ(folder().set_aside().front().name, DataFolder::kJournalName);
    EXPECT_EQ(log_.TakeErrors("one of the game's own files"), 1);
  }
}

// A folder where the journal puts a file, planted or turned into one after a commit was cut short, is set aside like
// any damaged file; the rest of the journal is applied and the game goes on saving, in this run and the next.
TEST_F(StorageTest, AJournalEntryBlockedByAFolderIsStillAppliedAndSavingGoesOn) {
  for (const bool is_planted : {true, false}) {
    SCOPED_TRACE(is_planted ? "a planted journal" : "a journal of a commit cut short");
    files_->Recover();
    folder().Clear();
    fs::remove_all(folder().path() / "save.damaged");
    Restart();
    if (is_planted) {
      std::ofstream(folder().path() / DataFolder::kJournalName)
          << R"({"files": {"save": "new", "stored_settings.json": "{\"strings\": {\"key\": \"new\"}}"}})";
    } else {
      folder().BeginCommit();
      folder().Write("save", "new");
      settings().SetString("key", "new");
      // The journal is in place; nothing else is.
      files_->FailAfter(3);
      Step();
      files_->Recover();
      log_.TakeErrors("Could not write");
      ASSERT_TRUE(folder().Exists(DataFolder::kJournalName));
    }
    fs::remove_all(folder().path() / "save");
    fs::create_directory(folder().path() / "save");
    std::ofstream(folder().path() / "save" / "inside") << "inside";
    Restart();

    EXPECT_EQ(folder().Read("save"), "new");
    EXPECT_EQ(settings().GetString("key"), "new");
    EXPECT_TRUE(fs::exists(folder().path() / "save.damaged" / "inside"));
    EXPECT_EQ(log_.TakeErrors("It was set aside as save.damaged"), 1);
    EXPECT_FALSE(folder().Exists(DataFolder::kJournalName));
    EXPECT_FALSE(folder().IsFailingToWrite());
    EXPECT_TRUE(folder().Write("save", "later"));
    Restart();
    EXPECT_EQ(folder().Read("save"), "later");
    EXPECT_EQ(log_.TakeErrors(), 0);
  }
}

TEST_F(StorageTest, TemporaryFilesThatAKillLeftAreRemovedAtTheStart) {
  folder().Write("save", "old");
  // Written and not yet synced when the power goes.
  files_->FailAfter(1);
  folder().Write("save", "new");
  files_->Recover();
  log_.TakeErrors("Could not write");
  std::ofstream(folder().path() / "stored_settings.json.tmp") << "half";
  ASSERT_TRUE(fs::exists(folder().path() / "save.tmp"));
  Restart();
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder().path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(names, testing::ElementsAre("save"));
  EXPECT_EQ(folder().Read("save"), "old");
}

TEST_F(StorageTest, EveryDamagedFileIsKept) {
  const auto read = [](const JsonReader& json) { json["Level"].Int(); };
  for (const char* text : {"{\"Lev", "{\"Level\": \"x\"}"}) {
    folder().Write("save", text);
    EXPECT_FALSE(folder().ReadJson("save", read));
  }
  EXPECT_EQ(log_.TakeErrors("set aside"), 2);
  EXPECT_FALSE(folder().Exists("save"));
  EXPECT_EQ(folder().Read("save.damaged"), "{\"Lev");
  EXPECT_EQ(folder().Read("save.damaged-2"), "{\"Level\": \"x\"}");
}

TEST_F(StorageTest, ADamagedFileThatCouldNotBeMovedIsMovedBeforeTheNextWrite) {
  folder().Write("save", "junk");
  files_->FailAfter(0);
  folder().ReadJson("save", [](const JsonReader&) {});
  files_->Recover();
  EXPECT_TRUE(folder().Write("save", "{}"));
  EXPECT_EQ(folder().Read("save.damaged"), "junk");
  EXPECT_EQ(log_.TakeErrors(), 2);
}

TEST_F(StorageTest, SettingsOutliveACrashOnceTheFrameHasEnded) {
  settings().SetInt("int", -3);
  settings().SetFloat("float", 2);
  settings().SetFloat("largest", std::numeric_limits<float>::max());
  settings().SetString("text", "{\"a\":\n1}");
  settings().SetInt("deleted", 1);
  settings().DeleteKey("deleted");
  Step();
  settings().SetInt("late", 1);
  Restart();

  EXPECT_EQ(settings().GetInt("int"), -3);
  EXPECT_EQ(settings().GetFloat("float"), 2);
  EXPECT_EQ(settings().GetFloat("largest"), std::numeric_limits<float>::max());
  EXPECT_EQ(settings().GetString("text"), "{\"a\":\n1}");
  EXPECT_EQ(settings().GetInt("text", 9), 9);
  EXPECT_FALSE(settings().HasKey("deleted"));
  EXPECT_FALSE(settings().HasKey("late"));

  const int steps = files_->steps;
  settings().SetInt("int", -3);
  Step();
  EXPECT_EQ(files_->steps, steps) << "nothing changed, so nothing is written";
}

TEST_F(StorageTest, SettingsThatFailedToWriteAreTriedAgainButNotEveryFrame) {
  files_->FailAfter(0);
  settings().SetInt("key", 1);
  RunFor(1);
  EXPECT_EQ(log_.TakeErrors("Could not write"), 1);
  files_->Recover();
  RunFor(5);
  Restart();
  EXPECT_EQ(settings().GetInt("key"), 1);
}

TEST_F(StorageTest, DamagedSettingsLoadAsNoneAtAll) {
  folder().Write(StoredSettings::kFileName, R"({"ints": {"good": 1, "bad": []}})");
  Restart();
  EXPECT_FALSE(settings().HasKey("good"));
  EXPECT_EQ(log_.TakeErrors("ints.bad"), 1);
}

}  // namespace
}  // namespace brim
