// What a hostile device or user can put in the data folder in place of the game's files: a pipe, a folder, a link to
// a file elsewhere or to nowhere, a second name of a file elsewhere. Nothing may wait on it, nothing may be written
// through it, and the game's own file must come out whole.
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

#include "platform/desktop/synced_file_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_settings.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// What stands in a file's place.
enum class Thing { Pipe, FolderWithAFile, LinkToAFileElsewhere, LinkToNowhere, HardLinkToAFileElsewhere };

std::string_view NameOf(Thing thing) {
  constexpr std::string_view kNames[] = {"a pipe", "a folder with a file", "a link to a file elsewhere",
                                         "a link to nowhere", "a hard link to a file elsewhere"};
  return kNames[static_cast<int>(thing)];
}

// `elsewhere` is a folder outside the data folder.
void Make(Thing thing, const fs::path& place, const fs::path& elsewhere) {
  switch (thing) {
    case Thing::Pipe:
      ASSERT_EQ(mkfifo(place.c_str(), 0644), 0);
      break;
    case Thing::FolderWithAFile:
      fs::create_directory(place);
      WriteFile(place / "inside", "inside");
      break;
    case Thing::LinkToAFileElsewhere:
      WriteFile(elsewhere / "target", "someone else's");
      fs::create_symlink(elsewhere / "target", place);
      break;
    case Thing::LinkToNowhere:
      fs::create_symlink(elsewhere / "target", place);
      break;
    case Thing::HardLinkToAFileElsewhere:
      WriteFile(elsewhere / "target", "someone else's");
      fs::create_hard_link(elsewhere / "target", place);
      break;
  }
}

enum class Use { Read, Save, Append, FlushSettings };

struct Case {
  std::string_view name;
  Thing thing;
  Use use;
};

void PrintTo(const Case& c, std::ostream* out) { *out << NameOf(c.thing) << " as " << c.name; }

class HostileFolderTest : public EngineTest, public testing::WithParamInterface<std::tuple<Case, bool>> {
 protected:
  HostileFolderTest() {
    if (std::get<1>(GetParam())) config_.file_system = std::make_shared<SyncedFileSystem>();
    Restart();
    // Running before anything is put in place, as the game is.
    DataFolder::Instance();
  }

  fs::path Place(std::string_view name) const { return folder_.path() / name; }

  TemporaryFolder elsewhere_;
};

TEST_P(HostileFolderTest, NothingWaitsOnItOrWritesThroughItAndTheGamesFileComesOutWhole) {
  const auto [c, is_synced] = GetParam();
  SCOPED_TRACE(fmt::format("{} as {}, {} file system", NameOf(c.thing), c.name, is_synced ? "synced" : "plain"));
  Make(c.thing, Place(c.name), elsewhere_.path());
  const bool is_temporary = c.name.ends_with(".tmp");
  const std::string file(is_temporary ? c.name.substr(0, c.name.size() - 4) : c.name);
  DataFolder& folder = DataFolder::Instance();

  switch (c.use) {
    case Use::Read:
      EXPECT_EQ(folder.Read(file), std::nullopt);
      EXPECT_TRUE(folder.Write(file, "the game's"));
      break;
    case Use::Save:
      EXPECT_TRUE(folder.Write(file, "the game's"));
      break;
    case Use::Append:
      EXPECT_TRUE(folder.Append(file, "the game's"));
      break;
    case Use::FlushSettings:
      StoredSettings::Instance().SetString("key", "the game's");
      StoredSettings::Instance().Flush();
      break;
  }

  EXPECT_TRUE(FileSystem::IsRegularFile(Place(file)));
  EXPECT_THAT(ReadFile(Place(file)), testing::HasSubstr("the game's"));
  EXPECT_FALSE(folder.IsFailingToWrite());
  // Nothing outside the folder was made or changed.
  if (c.thing == Thing::LinkToAFileElsewhere || c.thing == Thing::HardLinkToAFileElsewhere) {
    EXPECT_EQ(ReadFile(elsewhere_.path() / "target"), "someone else's");
  }
  if (c.thing == Thing::LinkToNowhere) {
    EXPECT_FALSE(fs::exists(elsewhere_.path() / "target"));
  }
  // A temporary file's place is the game's own, and is taken back; anything else is set aside as it was.
  std::error_code ignored;
  if (is_temporary) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(Place(c.name), ignored)));
  } else {
    EXPECT_TRUE(fs::exists(fs::symlink_status(Place(fmt::format("{}.damaged", file)), ignored)));
    EXPECT_EQ(log_.TakeErrors("It was set aside"), 1);
  }
  EXPECT_EQ(log_.TakeErrors(), 0);
}

constexpr Case kCases[] = {
    {"player_data.json", Thing::Pipe, Use::Read},
    {"player_data.json", Thing::FolderWithAFile, Use::Read},
    {"player_data.json", Thing::LinkToAFileElsewhere, Use::Read},
    {"stored_settings.json", Thing::LinkToNowhere, Use::Read},
    {"player_data.json", Thing::HardLinkToAFileElsewhere, Use::Read},
    // A folder cannot be replaced as a file can, so it is set aside.
    {"player_data.json", Thing::FolderWithAFile, Use::Save},
    {"analytics.jsonl", Thing::Pipe, Use::Append},
    {"analytics.jsonl", Thing::LinkToAFileElsewhere, Use::Append},
    {"analytics.jsonl", Thing::LinkToNowhere, Use::Append},
    {"analytics.jsonl", Thing::HardLinkToAFileElsewhere, Use::Append},
    {"player_data.json.tmp", Thing::Pipe, Use::Save},
    {"player_data.json.tmp", Thing::FolderWithAFile, Use::Save},
    {"player_data.json.tmp", Thing::LinkToAFileElsewhere, Use::Save},
    {"player_data.json.tmp", Thing::LinkToNowhere, Use::Save},
    {"stored_settings.json.tmp", Thing::Pipe, Use::FlushSettings},
};

std::string NameOfCase(const testing::TestParamInfo<std::tuple<Case, bool>>& info) {
  const Case& c = std::get<0>(info.param);
  constexpr std::string_view kUses[] = {"Read", "Saved", "AppendedTo", "Flushed"};
  std::string name = fmt::format("{}As{}{}{}", NameOf(c.thing), c.name, kUses[static_cast<int>(c.use)],
                                 std::get<1>(info.param) ? "Synced" : "");
  std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
  return name;
}

INSTANTIATE_TEST_SUITE_P(InThePlaceOfAFile, HostileFolderTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Bool()), NameOfCase);

}  // namespace
}  // namespace brim
