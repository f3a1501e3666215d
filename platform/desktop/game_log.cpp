#include "platform/desktop/game_log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace brim {
namespace {

std::string_view LevelLabel(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

GameLog::GameLog(std::filesystem::path file, bool verbose, std::FILE* terminal, std::uintmax_t limit)
    : path_(std::move(file)),
      verbose_(verbose),
      terminal_(terminal),
      limit_(limit),
      capture_([this](LogLevel level, std::string_view line) { Take(level, line); }) {
  std::filesystem::path previous = path_;
  previous += ".1";
  std::error_code ignored;
  if (std::filesystem::exists(path_, ignored)) std::filesystem::rename(path_, previous, ignored);
  file_.reset(std::fopen(path_.c_str(), "w"));
  if (!file_) {
    GiveUp("cannot write the log to");
    return;
  }
  const std::scoped_lock lock(mutex_);
  writing_ = true;
  writer_ = std::jthread([this](const std::stop_token& stop) { Write(stop); });
}

void GameLog::Take(LogLevel level, std::string_view line) {
  if (verbose_ || level != LogLevel::Info) {
    std::fprintf(terminal_, "%s%.*s\n", LevelLabel(level).data(), static_cast<int>(line.size()), line.data());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  std::string text = fmt::format("{:9.3f} {}{}\n", elapsed.count(), LevelLabel(level), line);
  const std::scoped_lock lock(mutex_);
  if (!writing_) return;
  waiting_.push_back(std::move(text));
  wake_.notify_one();
}

void GameLog::Write(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Once stopped, this returns at once for as long as lines wait, so every line taken is written.
    wake_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (waiting_.empty()) return;
    const std::vector<std::string> lines = std::exchange(waiting_, {});
    lock.unlock();
    for (const std::string& line : lines) Append(line);
    if (file_) std::fflush(file_.get());
    lock.lock();
  }
}

void GameLog::Append(std::string_view line) {
  if (!file_) return;
  if (size_ + line.size() > limit_) DropOlderHalf();
  // A line longer than the whole file may be is cut to fit.
  if (file_ && !Put(line.substr(0, limit_ - size_))) GiveUp("stopped writing the log to");
}

// Begins the file again with the newer half of its lines.
void GameLog::DropOlderHalf() {
  file_.reset();
  std::string kept;
  {
    std::ifstream in(path_, std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t cut = kept.find('\n', kept.size() - std::min<std::size_t>(kept.size(), limit_ / 2));
  kept.erase(0, cut == std::string::npos ? kept.size() : cut + 1);
  const std::string note =
      fmt::format("(older lines of this run were dropped: the log keeps at most {} bytes)\n", limit_);
  file_.reset(std::fopen(path_.c_str(), "w"));
  if (!file_) return GiveUp("cannot write the log to");
  size_ = 0;
  if (note.size() + kept.size() <= limit_ && !(Put(note) && Put(kept))) GiveUp("stopped writing the log to");
}

bool GameLog::Put(std::string_view text) {
  size_ += text.size();
  return std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size();
}

void GameLog::GiveUp(std::string_view what) {
  std::fprintf(terminal_, "warning: %.*s %s: %s\n", static_cast<int>(what.size()), what.data(), path_.c_str(),
               std::strerror(errno));
  file_.reset();
}

}  // namespace brim
