// What every test that starts an engine needs: a folder of its own for the player's files, and an ear on the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "tools/driver/temporary_folder.h"

namespace brim {

// The root of the source tree.
const char* SourceFolder();

// Records the log, and fails the test for every error that the test did not take. Set BRIM_LOG to see the lines.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  bool Contains(std::string_view text) const;
  // The lines so far at that level that contain `text`.
  int CountAt(LogLevel level, std::string_view text) const;
  // Forgives the errors so far that contain `text`, and answers how many there were.
  int TakeErrors(std::string_view text = {});
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::vector<LogLevel> levels_;
  std::vector<std::string> errors_;
  LogCapture capture_;
};

}  // namespace brim
