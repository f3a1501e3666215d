// The engine's log, at three levels. Lines go to standard error unless a LogCapture is alive.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace brim {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs `action`; a failure inside it is logged as an error and goes no further.
template <class Function>
void LogFailures(std::string_view where, Function&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    LogError("{} failed: {}", where, failure.what());
  }
}

// Takes every line for as long as it lives. Captures nest; the newest one hears.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  friend void WriteLog(LogLevel, std::string_view);
  Sink sink_;
};

}  // namespace brim
