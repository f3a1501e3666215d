// Remote configuration whose server is the "remote" section of the service settings. Activated values last for the run.
#include <fmt/core.h>

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/services/remote_config.h"
#include "platform/services/service_queue.h"
#include "platform/services/service_settings.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

constexpr std::string_view kInstallationIdKey = "LocalServices_InstallationId";
constexpr double kThrottleHours = 1;

// Not drawn from the engine's source: asking for an identifier must not change the game.
std::string MakeIdentifier() {
  Random random(Engine::Instance().config().random_seed ^ static_cast<std::uint64_t>(DateTime::UtcNow().ticks()));
  return fmt::format("{:016x}", random.NextBits());
}

class LocalRemoteConfig final : public RemoteConfig {
 public:
  ConfigValue GetValue(std::string_view key) const override {
    if (const auto value = active_.find(key); value != active_.end()) return {value->second, ValueSource::Remote};
    if (const auto value = defaults_.find(key); value != defaults_.end()) return {value->second, ValueSource::Default};
    return {};
  }

  std::map<std::string, std::string> AllValues() const override {
    std::map<std::string, std::string> all(active_.begin(), active_.end());
    all.insert(defaults_.begin(), defaults_.end());
    return all;
  }

  void SetDefaults(Defaults defaults, std::function<void(bool)> done) override {
    ServiceQueue::Instance().Post([this, defaults = std::move(defaults), done = std::move(done)] {
      if (ServiceSettings::Instance().remote_defaults_fail) return done(false);
      defaults_.clear();
      for (const auto& [key, value] : defaults) {
        defaults_[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
      }
      done(true);
    });
  }

  // Nothing is cached: the server is always asked.
  void Fetch(TimeSpan /*cache_lifetime*/, Action done) override {
    last_fetch_ = {};
    ServiceQueue::Instance().Post([this, done = std::move(done)] {
      last_fetch_ = AskServer();
      done();
    });
  }

  FetchInfo LastFetch() const override { return last_fetch_; }

  void Activate(Action done) override {
    ServiceQueue::Instance().Post([this, done = std::move(done)] {
      active_ = fetched_;
      done();
    });
  }

  void GetInstallationToken(bool /*force_refresh*/, TextCallback done) override {
    Answer(std::move(done), [] { return "token-" + MakeIdentifier(); });
  }

  void GetInstallationId(TextCallback done) override {
    Answer(std::move(done), [] {
      StoredSettings& settings = StoredSettings::Instance();
      if (!settings.HasKey(kInstallationIdKey)) settings.SetString(kInstallationIdKey, MakeIdentifier());
      return settings.GetString(kInstallationIdKey);
    });
  }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  static void Answer(TextCallback done, std::string (*text)()) {
    ServiceQueue::Instance().Post([done = std::move(done), text] {
      if (ServiceSettings::Instance().remote_installation_fails) return done(std::nullopt);
      done(text());
    });
  }

  FetchInfo AskServer() {
    const ServiceSettings& server = ServiceSettings::Instance();
    if (!server.online || server.remote_fetch == FetchAnswer::Fail) {
      return {FetchInfo::Status::Failure, FetchInfo::Failure::Error};
    }
    if (server.remote_fetch == FetchAnswer::Throttle) {
      return {FetchInfo::Status::Failure, FetchInfo::Failure::Throttled, DateTime::UtcNow().AddHours(kThrottleHours)};
    }
    fetched_ = Values(server.remote_values.begin(), server.remote_values.end());
    return {FetchInfo::Status::Success};
  }

  Values defaults_;
  Values fetched_;
  Values active_;
  FetchInfo last_fetch_;
};

}  // namespace

RemoteConfig& RemoteConfig::Instance() { return Engine::Global<LocalRemoteConfig>(); }

}  // namespace brim
