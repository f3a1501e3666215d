/*
 * Starts the game on one spoiled input and says what was spoiled. A first short run from a
 * prepared save leaves real files behind. After it has quit, one file, services.json or a remote
 * setting is damaged, and the game is started again. The driver is still running when StartDamaged
 * returns, so the caller can go on to play and must end that run itself.
 */
#include "tools/monkey/damaged_start.h"

#include <fstream>

#include <fmt/format.h>

#include "core/remote/ab_test_parameters.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "tools/monkey/monkey.h"

namespace brim {
namespace {

constexpr double kSecondsOfPlay = 3;

// services.json with every field at its default.
constexpr std::string_view kServices = R"({
  "kit_ready": true, "online": true, "editor_environment": false, "haptics_supported": true, "review_succeeds": true,
  "adverts": {"available": true, "fail_to_show": false, "seconds": 3},
  "store": {"failed_starts": 0, "fails_purchases": false},
  "remote": {"fetch": "succeed", "installation_fails": false, "defaults_fail": false, "values": {"coin_on_win": 25}}
})";

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode here and in WriteFile keeps the bytes as they are, without line-end conversion.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DriverError("the game left no " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Straight to the disk: going through the engine would read, and set aside, what is about to be damaged.
void WriteFile(const std::filesystem::path& file, std::string_view text) {
  // Truncating matters because damaged text may be shorter than the old file, whose tail would
  // otherwise remain. The temporary stream closes at the end of the statement, so the file is
  // written out before the next start.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The server's key and the shipped text of one of the settings that are JSON records.
std::pair<std::string, std::string> ShippedRecord(Random& random) {
  const JsonReader shipped = ReadAssetJson("remote/ab_test_parameters.json");
  std::vector<std::pair<std::string, std::string>> records;
  for (const RemoteSetting& setting : AllRemoteSettings()) {
    // The shipped file is read by field name where there is one and by key otherwise, but the
    // record is returned under its key, which SetRemote is given. Values that are not objects are
    // skipped.
    const JsonReader value = shipped[setting.field_name.empty() ? setting.key : setting.field_name];
    if (value.IsObject()) records.emplace_back(setting.key, value.Dump());
  }
  if (records.empty()) throw DriverError("no remote setting is a JSON record");
  return records[random.Range(0, static_cast<int>(records.size()))];
}

}  // namespace

std::string_view NameOf(Spoiled spoiled) {
  switch (spoiled) {
    case Spoiled::Save:
      return "the save";
    case Spoiled::StoredSettings:
      return "the stored settings";
    case Spoiled::Services:
      return "services.json";
    case Spoiled::RemoteRecord:
      return "a remote record";
  }
  return "?";
}

std::string StartDamaged(Driver& driver, Spoiled spoiled, Damage damage, Random& random) {
  driver.PrepareSave(SaveOf(StartingPlayer::Middle));
  driver.Start();
  driver.RunFor(kSecondsOfPlay);
  // The first run must be over before its files are touched, or it could write over the damage.
  driver.Quit();

  const std::filesystem::path& folder = driver.config().data_folder;
  std::string what;
  std::string text;
  switch (spoiled) {
    case Spoiled::Save:
    case Spoiled::StoredSettings: {
      // Both files must have been left by the first run; ReadFile throws when the chosen one is
      // missing.
      const std::filesystem::path file =
          folder / (spoiled == Spoiled::Save ? "player_data.json" : std::string(StoredSettings::kFileName));
      text = Damaged(ReadFile(file), damage, random);
      WriteFile(file, text);
      what = file.filename().string();
      break;
    }
    case Spoiled::Services:
      // Starts from the built-in text, so it does not depend on a file left in the folder.
      text = Damaged(kServices, damage, random);
      WriteFile(folder / "services.json", text);
      what = "services.json";
      break;
    case Spoiled::RemoteRecord: {
      std::pair<std::string, std::string> record;
      // The record is chosen inside Prepare, since it is read through the game's assets, and
      // handed out by reference. The names below are bound only once it is filled.
      driver.Prepare([&] { record = ShippedRecord(random); });
      const auto& [key, shipped] = record;
      text = Damaged(shipped, damage, random);
      // Goes in through the driver's remote settings, so no file is rewritten here.
      driver.SetRemote(key, text);
      what = "the remote setting " + key;
    }
  }
  driver.Start();
  // Keeps the message short, since a nesting depth of 100000 alone adds 200000 brackets. A text of
  // exactly 300 bytes is shown whole, and one of 301 is cut and gets "...".
  constexpr std::size_t kLongestShown = 300;
  return fmt::format("{} by {}: {}{}", what, NameOf(damage), text.substr(0, kLongestShown),
                     text.size() > kLongestShown ? "..." : "");
}

}  // namespace brim
