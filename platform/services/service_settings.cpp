#include "platform/services/service_settings.h"

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

constexpr std::string_view kFileName = "services.json";
constexpr std::string_view kFetchAnswers[] = {"succeed", "fail", "throttle"};

// The file is written by hand and never by the game, so a bad one is left where it is to be corrected.
struct LoadedSettings {
  LoadedSettings() {
    const DataFolder& folder = DataFolder::Instance();
    const std::filesystem::path file = folder.path() / kFileName;
    // Nothing is read through a link, or from a file that has another name elsewhere.
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored)) && !FileSystem::IsOwnFile(file)) {
      LogError("{} is not a file of its own. The file is ignored.", kFileName);
      return;
    }
    if (const std::uintmax_t size = folder.SizeOf(kFileName); size > DataFolder::kLargestFile) {
      LogError("{} holds {} bytes, more than any settings could. The file is ignored.", kFileName, size);
      return;
    }
    const std::string text = FileSystem().Read(file).value_or("");
    try {
      settings = ServiceSettings::FromJson(JsonReader::Parse(text, std::string(kFileName)));
    } catch (const JsonError& error) {
      LogError("{}. The file is ignored.", error.what());
    }
  }

  ServiceSettings settings;
};

}  // namespace

ServiceSettings& ServiceSettings::Instance() { return Engine::Global<LoadedSettings>().settings; }

ServiceSettings ServiceSettings::FromJson(const JsonReader& json) {
  ServiceSettings settings;
  json.ExpectOnly({"kit_ready", "online", "editor_environment", "haptics_supported", "review_succeeds", "adverts",
                   "store", "remote"});
  json["kit_ready"].Into(settings.kit_ready);
  json["online"].Into(settings.online);
  json["editor_environment"].Into(settings.editor_environment);
  json["haptics_supported"].Into(settings.haptics_supported);
  json["review_succeeds"].Into(settings.review_succeeds);

  const JsonReader adverts = json["adverts"];
  adverts.ExpectOnly({"available", "fail_to_show", "seconds"});
  adverts["available"].Into(settings.adverts_available);
  adverts["fail_to_show"].Into(settings.adverts_fail_to_show);
  adverts["seconds"].Into(settings.advert_seconds);
  adverts["seconds"].Expect(settings.advert_seconds > 0, "a number above 0");

  const JsonReader store = json["store"];
  store.ExpectOnly({"failed_starts", "fails_purchases"});
  store["failed_starts"].Into(settings.store_failed_starts);
  store["fails_purchases"].Into(settings.store_fails_purchases);

  const JsonReader remote = json["remote"];
  remote.ExpectOnly({"fetch", "installation_fails", "defaults_fail", "values"});
  settings.remote_fetch = remote["fetch"].Enum(kFetchAnswers, settings.remote_fetch);
  remote["installation_fails"].Into(settings.remote_installation_fails);
  remote["defaults_fail"].Into(settings.remote_defaults_fail);
  for (const auto& [key, value] : remote["values"].Members()) {
    settings.remote_values[key] = value.IsString() ? value.String() : value.Required().Dump();
  }
  return settings;
}

}  // namespace brim
