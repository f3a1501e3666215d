/*
 * Sends a line to the newest live capture or, when there is none, to standard error with a prefix
 * for its level.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <vector>

namespace brim {
namespace {

std::vector<LogCapture*> captures;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  if (!captures.empty()) return captures.back()->sink_(level, line);
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(Sink sink) : sink_(std::move(sink)) { captures.push_back(this); }

// Erased by address, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(captures, this); }

}  // namespace brim
