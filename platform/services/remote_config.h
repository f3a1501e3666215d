// The remote-configuration service: values by key, from the publisher's server or from defaults that the game hands
// over. Every request is answered on a later frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/signal.h"
#include "platform/time/date_time.h"

namespace brim {

enum class ValueSource { Static, Remote, Default };

struct ConfigValue {
  // 0 for text that is no number.
  double Number() const;
  // True for "true", "yes", "on" and "1", in any case.
  bool Boolean() const;

  std::string text;
  // Static for a key that the service does not know.
  ValueSource source = ValueSource::Static;
};

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class Failure { None, Throttled, Error };

  Status status = Status::Pending;
  Failure failure = Failure::None;
  DateTime throttled_until;
};

class RemoteConfig {
 public:
  using Defaults = std::map<std::string, std::variant<std::string, float, bool>>;
  // Hears none when the request failed.
  using TextCallback = std::function<void(std::optional<std::string>)>;

  static RemoteConfig& Instance();
  virtual ~RemoteConfig() = default;

  virtual ConfigValue GetValue(std::string_view key) const = 0;
  // The defaults, overlaid with the server's activated values.
  virtual std::map<std::string, std::string> AllValues() const = 0;

  virtual void SetDefaults(Defaults defaults, std::function<void(bool)> done) = 0;
  // Fetched values stay unseen until they are activated.
  virtual void Fetch(TimeSpan cache_lifetime, Action done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(Action done) = 0;

  virtual void GetInstallationToken(bool force_refresh, TextCallback done) = 0;
  virtual void GetInstallationId(TextCallback done) = 0;
};

}  // namespace brim
