/*
 * Runs the service's start-up as a chain of callbacks: token, defaults, fetch, activation,
 * installation id. Each step asks for the next through Then, so a step that returns without a
 * request ends the chain. The values saved after activation come back at the next launch as
 * defaults, through ReadLastValues and BuildRemoteDefaults, so a launch whose fetch fails can
 * still start from them.
 */
#include "core/remote/firebase_remote_config_manager.h"

#include "core/remote/remote_defaults.h"
#include "platform/services/services_kit.h"
#include "platform/storage/assets.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

using Client = FirebaseRemoteConfigManager;

constexpr std::string_view kFirstSessionKey = "Firebase_FirstSession";
constexpr std::string_view kLastConfigKey = "FirebaseLastRemoteConfig";
constexpr std::string_view kDefaultsFile = "remote_config_default.json";

// The service's answer goes to the next step, unless the client is gone by then.
template <class... Args>
auto Then(Ref<Client> client, void (Client::*step)(Args...)) {
  return [client, step](Args... args) {
    if (client) (client.get()->*step)(std::move(args)...);
  };
}

}  // namespace

// A value served from the defaults gives false, even if it was saved from an earlier launch's
// fetch.
bool FirebaseRemoteConfigManager::FirebaseHasKey(std::string_view key) {
  return RemoteConfig::Instance().GetValue(key).source == ValueSource::Remote;
}

void FirebaseRemoteConfigManager::OnStart() {
  StoredSettings& settings = StoredSettings::Instance();
  // The first launch just writes the marker; on later ones the key exists and push notifications
  // are enabled.
  if (settings.HasKey(kFirstSessionKey)) {
    ServicesKit::Instance().EnablePushNotifications();
  } else {
    settings.SetInt(kFirstSessionKey, 1);
  }

  LogInfo("Firebase Start GetTokenAsync");
  currently_fetching_remote_config_ = true;
  RemoteConfig::Instance().GetInstallationToken(/*force_refresh=*/true, Then(this, &Client::OnToken));
}

void FirebaseRemoteConfigManager::OnToken(std::optional<std::string> token) {
  // A missing token leaves firebase_token_ empty but does not stop the chain, as the defaults are
  // set without it.
  if (!token) LogError("Failed to get firebase token");
  firebase_token_ = token.value_or("");

  const RemoteTexts last_values = ReadLastValues(StoredSettings::Instance().GetString(kLastConfigKey));
  const std::optional<std::string> file = TryReadAsset(kDefaultsFile);
  if (!file) {
    is_firebase_initialized_ = true;
    return;
  }
  LogInfo("Firebase remote config default: {}", *file);
  const JsonReader json = JsonReader::Parse(*file, std::string(kDefaultsFile));
  RemoteConfig::Instance().SetDefaults(BuildRemoteDefaults(json, last_values), Then(this, &Client::OnDefaultsSet));
}

void FirebaseRemoteConfigManager::OnDefaultsSet(bool succeeded) {
  // Set before the fetch, and also when setting the defaults failed: it tells that this step is
  // over, not that server values have come.
  is_firebase_initialized_ = true;
  if (!succeeded) {
    currently_fetching_remote_config_ = false;
    return LogError("Failed to set firebase default remote config values");
  }
  LogInfo("Default values for Firebase RemoteConfig set");
  LogInfo("Fire Base Fetching data...");
  RemoteConfig::Instance().Fetch(/*cache_lifetime=*/{}, Then(this, &Client::OnFetched));
}

void FirebaseRemoteConfigManager::OnFetched() {
  currently_fetching_remote_config_ = false;
  // The answer carries no result, so the outcome is asked for here. Unless it is Success, nothing
  // is activated or saved, and the texts stored earlier stay for the next launch.
  const FetchInfo fetch = RemoteConfig::Instance().LastFetch();
  if (fetch.status == FetchInfo::Status::Success) {
    RemoteConfig::Instance().Activate(Then(this, &Client::OnActivated));
  } else if (fetch.status == FetchInfo::Status::Pending) {
    LogInfo("Firebase Latest Fetch call still pending.");
  } else if (fetch.failure == FetchInfo::Failure::Throttled) {
    LogInfo("Firebase Fetch throttled until {}", fetch.throttled_until.ToLocal().ToText());
  } else if (fetch.failure == FetchInfo::Failure::Error) {
    LogInfo("Firebase Fetch failed for unknown reason");
  }
}

void FirebaseRemoteConfigManager::OnActivated() {
  LogInfo("Firebase Remote data loaded and ready for use.");
  StoredSettings::Instance().SetString(kLastConfigKey, WriteLastValues(RemoteConfig::Instance().AllValues()));
  RemoteConfig::Instance().GetInstallationId(Then(this, &Client::OnId));
}

void FirebaseRemoteConfigManager::OnId(std::optional<std::string> id) {
  if (!id) return LogError("Failed to get firebase ID");
  LogInfo("Firebase ID fetched: {0}", *id);
  firebase_id_ = std::move(*id);
}

}  // namespace brim
