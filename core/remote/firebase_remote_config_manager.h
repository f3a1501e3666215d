// Starts the remote-configuration service at launch: gives it defaults, fetches and activates the server's values, and
// stores them for the next start. Nothing waits for it. An object of the first scene that lives for the whole run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/singleton.h"

namespace brim {

class FirebaseRemoteConfigManager : public FunctioningSingletonMB<FirebaseRemoteConfigManager> {
 public:
  // True only for a value that came from the server.
  static bool FirebaseHasKey(std::string_view key);

  bool IsFirebaseInitialized() const { return is_firebase_initialized_; }
  bool CurrentlyFetchingRemoteConfig() const { return currently_fetching_remote_config_; }
  // Each is empty until it has arrived. The token is a secret: never log it.
  const std::string& FirebaseToken() const { return firebase_token_; }
  const std::string& FirebaseId() const { return firebase_id_; }

 private:
  void OnStart() override;

  // The steps of the start-up in order, each the answer to the request that the one before it made.
  void OnToken(std::optional<std::string> token);
  void OnDefaultsSet(bool succeeded);
  void OnFetched();
  void OnActivated();
  void OnId(std::optional<std::string> id);

  bool is_firebase_initialized_ = false;
  bool currently_fetching_remote_config_ = false;
  std::string firebase_token_;
  std::string firebase_id_;
};

}  // namespace brim
