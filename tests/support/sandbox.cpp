#include "tests/support/sandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace brim {
namespace {

auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : capture_([this, echo = std::getenv("BRIM_LOG") != nullptr](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        levels_.push_back(level);
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (echo) std::puts(lines_.back().c_str());
      }) {}

LogWatch::~LogWatch() {
  errors_.erase(std::unique(errors_.begin(), errors_.end()), errors_.end());
  for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

bool LogWatch::Contains(std::string_view text) const { return std::ranges::any_of(lines_, Containing(text)); }

int LogWatch::CountAt(LogLevel level, std::string_view text) const {
  int count = 0;
  for (std::size_t index = 0; index < lines_.size(); ++index)
    count += levels_[index] == level && Containing(text)(lines_[index]);
  return count;
}

int LogWatch::TakeErrors(std::string_view text) { return static_cast<int>(std::erase_if(errors_, Containing(text))); }

}  // namespace brim

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, whatever its own globals point to looks like a leak.
extern "C" int dlclose(void*) { return 0; }

// The leak check at exit reads the thread-local blocks of loaded libraries that it has seen handed out; with the
// software graphics driver's threads ending around it, one of those records can hold a range that is not memory, and
// the check itself crashes. Not following those blocks avoids that; what they point to is the driver's own.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
