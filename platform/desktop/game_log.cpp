#include "platform/desktop/game_log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/file_system.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
// A failed start's log is short: its last line lies in this many bytes from its end.
constexpr std::size_t kLastLineBytes = 4096;

std::string_view LevelLabel(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Opens without following a link and without waiting on a pipe, and only a file of its own.
int OpenRegular(const fs::path& file, int flags) {
  const int descriptor = open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
  struct stat status {};
  // A hard link shares its bytes with a file elsewhere.
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
    return descriptor;
  }
  if (descriptor >= 0) close(descriptor);
  return -1;
}

std::string ReadRegular(const fs::path& file, std::size_t from_end = std::string::npos) {
  const int descriptor = OpenRegular(file, O_RDONLY);
  if (descriptor < 0) return {};
  std::string bytes;
  const off_t size = lseek(descriptor, 0, SEEK_END);
  const off_t start =
      from_end < static_cast<std::size_t>(std::max<off_t>(size, 0)) ? size - static_cast<off_t>(from_end) : 0;
  if (size > 0 && lseek(descriptor, start, SEEK_SET) == start) {
    bytes.resize(static_cast<std::size_t>(size - start));
    const ssize_t got = read(descriptor, bytes.data(), bytes.size());
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  }
  close(descriptor);
  return bytes;
}

std::FILE* OpenForWriting(const fs::path& file) {
  const int descriptor = OpenRegular(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (descriptor < 0) return nullptr;
  std::FILE* stream = fdopen(descriptor, "w");
  if (!stream) close(descriptor);
  return stream;
}

// Takes away what stands in a file's place and is no file of its own, a link above all, so that the log is never
// written through it. A folder cannot be taken away.
void ClearOddPlace(const fs::path& file) {
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(file, ignored);
  if (fs::exists(status) && !FileSystem::IsOwnFile(file) && !fs::is_directory(status)) fs::remove(file, ignored);
}

// As the data folder sets its damaged files aside; the name it went to, or none.
std::optional<std::string> SetAsideFolder(const fs::path& file) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(file, error))) return std::nullopt;
  const std::string aside = DataFolder::FreeAsideName(file.filename().string(), [&](const std::string& name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file.parent_path() / name, ignored));
  });
  fs::rename(file, file.parent_path() / aside, error);
  return error ? std::nullopt : std::optional(aside);
}

bool EndsAFailedStart(const fs::path& file) {
  std::string tail = ReadRegular(file, kLastLineBytes);
  while (!tail.empty() && tail.back() == '\n') tail.pop_back();
  const std::size_t last_line = tail.rfind('\n');
  return tail.find(GameLog::kFailedStart, last_line == std::string::npos ? 0 : last_line) != std::string::npos;
}

}  // namespace

GameLog::GameLog(std::filesystem::path file, bool verbose, std::FILE* terminal, std::uintmax_t limit)
    : path_(std::move(file)),
      verbose_(verbose),
      terminal_(terminal),
      limit_(limit),
      capture_([this](LogLevel level, std::string_view line) { Take(level, line); }) {
  fs::path previous = path_;
  previous += ".1";
  const std::optional<std::string> aside = SetAsideFolder(path_);
  ClearOddPlace(path_);
  ClearOddPlace(previous);
  // A start that failed replaces its own kind, so that the last run that played keeps its log beside the newest.
  if (FileSystem::IsOwnFile(path_) && !EndsAFailedStart(path_)) {
    std::error_code ignored;
    fs::rename(path_, previous, ignored);
  }
  file_.reset(OpenForWriting(path_));
  if (!file_) {
    GiveUp("cannot write the log to");
    return;
  }
  {
    const std::scoped_lock lock(mutex_);
    writing_ = true;
    writer_ = std::jthread([this](const std::stop_token& stop) { Write(stop); });
  }
  if (aside) LogError("{} is not a file. It was set aside as {}.", path_.filename().string(), *aside);
}

void GameLog::RecordFailedStart(std::string_view reason) {
  std::string text = fmt::format("{:9.3f} {}{}{}\n", Elapsed(), LevelLabel(LogLevel::Error), kFailedStart, reason);
  const std::scoped_lock lock(mutex_);
  if (!writing_) return;
  waiting_.push_back(std::move(text));
  wake_.notify_one();
}

double GameLog::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void GameLog::Take(LogLevel level, std::string_view line) {
  if (verbose_ || level != LogLevel::Info) {
    std::fprintf(terminal_, "%s%.*s\n", LevelLabel(level).data(), static_cast<int>(line.size()), line.data());
  }
  std::string text = fmt::format("{:9.3f} {}{}\n", Elapsed(), LevelLabel(level), line);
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
  std::string kept = ReadRegular(path_);
  const std::size_t cut = kept.find('\n', kept.size() - std::min<std::size_t>(kept.size(), limit_ / 2));
  kept.erase(0, cut == std::string::npos ? kept.size() : cut + 1);
  const std::string note =
      fmt::format("(older lines of this run were dropped: the log keeps at most {} bytes)\n", limit_);
  ClearOddPlace(path_);
  file_.reset(OpenForWriting(path_));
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
