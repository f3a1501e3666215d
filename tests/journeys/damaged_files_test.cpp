// A stored file with a damaged value, or one far too large to be a file of the game's, is set aside whole, so that
// nothing in it is replaced by a default and then overwritten; and the game still reaches a level.
#include <fstream>
#include <regex>

#include "core/player/player_service.h"
#include "interface/framework/widgets/set_aside_notice.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "tests/support/game_test.h"
#include "tools/monkey/monkey.h"
#include "tools/monkey/way_back.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSave = "player_data.json";
constexpr std::string_view kSettings = StoredSettings::kFileName;
constexpr std::string_view kPurchases = "store_purchases.json";

// What the game writes for a player in the middle of the campaign, with a power-up in stock.
std::string GoodFile(std::string_view name) {
  if (name == kSave) {
    PlayerData player = SaveOf(StartingPlayer::Middle);
    player.products = {{Product::ProductData{2, 1}}};
    return player.ToJson().Dump();
  }
  if (name == kSettings) {
    return R"({"ints":{"First_Launch_PlayerService":1},"floats":{"VORN_RP_CumulatedPlayTime":12.5},)"
           R"("strings":{"unlimited_lives_end_time":"2025-03-01 10:00:00"}})";
  }
  return R"({"owned":["com.torvexa.brimtower.no_ads"]})";
}

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Case {
  std::string_view file;
  // The member's text in the good file, and what it becomes.
  std::string_view member;
  std::string_view damaged;
  bool is_damage = true;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.file << " with " << c.damaged; }

class DamagedMemberTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(DamagedMemberTest, SetsTheFileAsideWithItsBytesAndPlaysOn) {
  const Case c = GetParam();
  const std::string good = GoodFile(c.file);
  const std::regex member{std::string(c.member)};
  ASSERT_TRUE(std::regex_search(good, member)) << good;
  const std::string text = std::regex_replace(good, member, std::string(c.damaged));
  const fs::path folder = config().data_folder;
  WriteFile(folder / c.file, text);

  Start();
  const fs::path aside = folder / fmt::format("{}.damaged", c.file);
  if (c.is_damage) {
    EXPECT_EQ(ReadFile(aside), text);
    EXPECT_GE(log_.TakeErrors(fmt::format("It was set aside as {}.damaged", c.file)), 1);
  } else {
    EXPECT_FALSE(fs::exists(aside));
  }
  Random random(1);
  EXPECT_TRUE(FindWayBack(*this, random));
}

std::string NameOfCase(const testing::TestParamInfo<Case>& info) {
  std::string name = fmt::format("{}{}", info.param.file, info.param.damaged);
  std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
  return fmt::format("{}_{}", info.index, name);
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, DamagedMemberTest,
    testing::Values(
        Case{kSave, R"("Level":39)", R"("Level":null)"}, Case{kSave, R"("Currency":2600)", R"("Currency":null)"},
        Case{kSave, R"("Currency":2600)", R"("Currency":"2600")"}, Case{kSave, R"("Lives":3)", R"("Lives":[3])"},
        Case{kSave, R"("SoundState":true)", R"("SoundState":null)"}, Case{kSave, R"("Amount":1)", R"("Amount":null)"},
        Case{kSave, R"("\$values":\[[^\]]*\])", R"("$$values":null)"},
        // The file says null until the first power-up is granted.
        Case{kSave, R"("Products":\{[^}]*\}\]\})", R"("Products":null)", false},
        Case{kSettings, R"("ints":\{[^}]*\})", R"("ints":null)"},
        Case{kSettings, R"("First_Launch_PlayerService":1)", R"("First_Launch_PlayerService":null)"},
        Case{kSettings, R"("unlimited_lives_end_time":"[^"]*")", R"("unlimited_lives_end_time":5)"},
        // Infinity and NaN are written as null.
        Case{kSettings, R"("VORN_RP_CumulatedPlayTime":12.5)", R"("VORN_RP_CumulatedPlayTime":null)", false},
        Case{kPurchases, R"(\["com\.torvexa\.brimtower\.no_ads"\])", "null"},
        Case{kPurchases, R"("com.torvexa.brimtower.no_ads")", "null"}),
    NameOfCase);

using DamagedRecordTest = GameTest;

// A race's record is one value of the stored settings: a copy of the file keeps it, and the other values stay in use.
TEST_F(DamagedRecordTest, KeepsACopyOfTheSettingsAndTheRestOfThem) {
  const PlayerData player = SaveOf(StartingPlayer::Middle);
  PrepareSave(player);
  Start();
  RunFor(3);
  Quit();
  const fs::path file = fs::path(config().data_folder) / kSettings;
  const std::string good = ReadFile(file);
  const std::string_view member = R"(\"IsParticipating\":true,\"IsLocked\")";
  ASSERT_NE(good.find(member), std::string::npos) << good;
  std::string text = good;
  text.replace(text.find(member), member.size(), R"(\"IsParticipating\":null,\"IsLocked\")");
  WriteFile(file, text);

  Start();
  EXPECT_EQ(ReadFile(fs::path(config().data_folder) / "stored_settings.json.damaged"), text);
  EXPECT_GE(log_.TakeErrors("RACE_SOLO_STATE_DATA"), 1);
  EXPECT_TRUE(Sees("Some of your progress could not be read and has started over."));
  EXPECT_TRUE(Sees("The old file was kept as stored_settings.json.damaged."));
  Random random(1);
  EXPECT_TRUE(FindWayBack(*this, random));
  // The flag of the first start is still read, so the balance is not replaced by the starting coins.
  EXPECT_EQ(PlayerService::Instance()->GetCurrency(), player.currency);
}

// Whatever the game writes into the stored settings before it reads the damaged value, the copy holds the file as it
// came, with that value in it.
TEST_F(DamagedRecordTest, KeepsTheSettingsAsTheyCameForEachDamagedValue) {
  const PlayerData player = SaveOf(StartingPlayer::Late);
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"RACE_SOLO_STATE_DATA", R"({"IsParticipating": null})"},
      {"RACE_SOLO_BUTTON_STATE", "[1]"},
      {"DailyRewards_NextClaimTime", "not a time"},
      {"DailyRewards_CurrentDay", "yesterday-ish"},
  };
  for (const auto& [key, damaged] : cases) {
    SCOPED_TRACE(key);
    const fs::path copy = fs::path(config().data_folder) / "stored_settings.json.damaged";
    for (const fs::directory_entry& entry : fs::directory_iterator(config().data_folder)) fs::remove_all(entry);
    PrepareSave(player);
    Prepare([key, damaged] {
      StoredSettings::Instance().SetInt("First_Launch_PlayerService", 1);
      StoredSettings::Instance().SetString(key, damaged);
    });
    const std::string text = ReadFile(fs::path(config().data_folder) / kSettings);
    Start();
    RunFor(3);
    EXPECT_GE(log_.TakeErrors(key), 1);
    EXPECT_EQ(ReadFile(copy), text);
    Quit();
  }
}

using SetAsideNoticeTest = GameTest;

TEST_F(SetAsideNoticeTest, TheFirstScreenSaysOnceWhereTheUnreadableSaveWasKept) {
  WriteFile(fs::path(config().data_folder) / kSave, R"({"Level": null, "Currency": 5000})");
  Start();
  log_.TakeErrors(kSave);
  EXPECT_TRUE(Sees("Your saved game could not be read, so a new game has begun."));
  EXPECT_TRUE(Sees("The old file was kept as player_data.json.damaged."));
  RunFor(SetAsideNotice::kShowSeconds + 1);
  EXPECT_FALSE(Sees("could not be read"));
  Random random(1);
  EXPECT_TRUE(FindWayBack(*this, random));
  Restart();
  EXPECT_FALSE(Sees("could not be read"));
}

TEST_F(SetAsideNoticeTest, NamesEachFileThatWasKept) {
  for (const std::string_view name : {kSettings, kPurchases, kSave}) {
    WriteFile(fs::path(config().data_folder) / name, "{\"Lev");
  }
  Start();
  log_.TakeErrors("not valid JSON");
  EXPECT_TRUE(Sees("Your saved game could not be read, so a new game has begun."));
  EXPECT_TRUE(
      Sees("The old files were kept as player_data.json.damaged, stored_settings.json.damaged and "
           "store_purchases.json.damaged."));
}

class HugeFileTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

// As a damaged file system can leave it: 64 GiB that take no room on the disk, and would take all of memory.
TEST_P(HugeFileTest, IsNotReadAndDoesNotStopTheStart) {
  const std::string_view name = GetParam();
  const fs::path file = fs::path(config().data_folder) / name;
  WriteFile(file, "{}");
  fs::resize_file(file, std::uintmax_t{64} << 30);

  Start();
  EXPECT_EQ(log_.TakeErrors("holds 68719476736 bytes"), 1);
  // The stand-in services' file is the player's own, to correct; the others are the game's, and go aside.
  const bool is_set_aside = name != "services.json";
  EXPECT_EQ(fs::exists(fs::path(config().data_folder) / fmt::format("{}.damaged", name)), is_set_aside);
  Random random(1);
  EXPECT_TRUE(FindWayBack(*this, random));
  fs::remove(file);
  fs::remove(fs::path(config().data_folder) / fmt::format("{}.damaged", name));
}

INSTANTIATE_TEST_SUITE_P(EveryFileTheStartReads, HugeFileTest,
                         testing::Values(kSave, kSettings, kPurchases, std::string_view("services.json")),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           std::string name(info.param);
                           std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                           return name;
                         });

}  // namespace
}  // namespace brim
