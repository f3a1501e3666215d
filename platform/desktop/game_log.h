// The log as players get it. Every line goes to a file in the data folder, written on a thread of its own so that no
// frame waits for the disk; warnings and errors also go to the terminal, and with `verbose` every line does. The
// previous run's file is kept beside it, with ".1" added to its name, unless that run failed to start: then the run
// before it keeps its place. A file holds at most `limit` bytes: past that, the older half of this run's lines is
// dropped, with a line that says so, so the newest lines are always there. A link, a hard link, a pipe or anything else
// that is no file of its own in the log's place is taken away, never written through; a folder is set aside as the
// data folder's damaged files are.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/log.h"

namespace brim {

class GameLog {
 public:
  static constexpr std::uintmax_t kFileLimit = std::uintmax_t{1} << 20;
  // Begins the last line of a start that failed.
  static constexpr std::string_view kFailedStart = "The game could not start: ";

  // A file that cannot be written is said once on the terminal, and the game goes on without it.
  GameLog(std::filesystem::path file, bool verbose, std::FILE* terminal = stderr, std::uintmax_t limit = kFileLimit);
  // Writes every line taken so far before it returns.
  ~GameLog() = default;
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  // Ends the file with why the start failed. Only the file hears it: the caller says it on the terminal.
  void RecordFailedStart(std::string_view reason);

 private:
  double Elapsed() const;
  void Take(LogLevel level, std::string_view line);
  void Write(const std::stop_token& stop);
  void Append(std::string_view line);
  void DropOlderHalf();
  bool Put(std::string_view text);
  void GiveUp(std::string_view what);

  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  const std::filesystem::path path_;
  const bool verbose_;
  std::FILE* const terminal_;
  const std::uintmax_t limit_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  // Only the writer touches the file once it runs.
  std::unique_ptr<std::FILE, CloseFile> file_;
  std::uintmax_t size_ = 0;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::string> waiting_;
  bool writing_ = false;
  std::jthread writer_;
  // Last, so that it stops taking lines before the writer finishes the rest.
  LogCapture capture_;
};

}  // namespace brim
