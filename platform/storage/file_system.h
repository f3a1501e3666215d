// The few steps that storage asks of the operating system. Each answers whether it worked, so tests can fail any one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brim {

// Works with the standard library alone, which cannot force data onto the disk; the desktop's version adds that.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::optional<std::string> Read(const std::filesystem::path& file);
  // Both create the file, and its folder, when missing.
  virtual bool Write(const std::filesystem::path& file, std::string_view bytes);
  virtual bool Append(const std::filesystem::path& file, std::string_view bytes);
  // Returns once a file's bytes, or a folder's entries, would survive a power cut.
  virtual bool Sync(const std::filesystem::path& /*file_or_folder*/) { return true; }
  // Replaces `to` in one step.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool Remove(const std::filesystem::path& file);
};

}  // namespace brim
