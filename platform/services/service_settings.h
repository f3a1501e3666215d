// How the local stand-ins for the outside services behave. Read from the optional "services.json" in the data folder
// (docs/services.md); the services look here at every request, so a test may change a field at any time.
#pragma once

#include <map>
#include <string>

namespace brim {

class JsonReader;

enum class FetchAnswer { Succeed, Fail, Throttle };

struct ServiceSettings {
  static ServiceSettings& Instance();
  // Throws a JsonError for an unknown field or a wrong value.
  static ServiceSettings FromJson(const JsonReader& json);

  bool kit_ready = true;
  bool online = true;
  // Remote settings answer with their shipped values, as designers want while they tune them.
  bool editor_environment = false;
  bool haptics_supported = true;
  bool review_succeeds = true;

  bool adverts_available = true;
  bool adverts_fail_to_show = false;
  float advert_seconds = 3;

  // How many starts of the store fail before one works; negative for all of them.
  int store_failed_starts = 0;
  bool store_fails_purchases = false;

  FetchAnswer remote_fetch = FetchAnswer::Succeed;
  bool remote_installation_fails = false;
  bool remote_defaults_fail = false;
  // What the server holds, as text by key.
  std::map<std::string, std::string> remote_values;
};

}  // namespace brim
