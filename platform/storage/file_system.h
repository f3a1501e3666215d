// The few steps that storage asks of the operating system. Each answers whether it worked, so tests can fail any one.
// None of them waits on something that is not a file (a pipe, a device) or writes through a link: such a thing is
// refused where a file is read or added to, and removed where a file is made new.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brim {

// Works with the standard library alone, which can look before it opens but not open without following a link or
// waiting; the desktop's version opens safely in one step and forces data onto the disk.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether `file` is a regular file itself, not a link to one.
  static bool IsRegularFile(const std::filesystem::path& file);
  // Whether it is also the file's only name: a hard link shares its bytes with a file elsewhere, which writing to it
  // would change. The only kind that the data folder reads or adds to.
  static bool IsOwnFile(const std::filesystem::path& file);

  // None when missing or when not a regular file.
  virtual std::optional<std::string> Read(const std::filesystem::path& file);
  // Makes the file new, with its folder when missing: whatever stood in its place (a stale file, a link, a pipe, a
  // folder) is removed first, and the file is then created only if nothing took the place meanwhile. For temporary
  // files, whose place is the game's own.
  virtual bool Write(const std::filesystem::path& file, std::string_view bytes);
  // Adds to a file of its own (IsOwnFile), or creates one; fails on anything else in its place.
  virtual bool Append(const std::filesystem::path& file, std::string_view bytes);
  // Returns once a file's bytes, or a folder's entries, would survive a power cut.
  virtual bool Sync(const std::filesystem::path& /*file_or_folder*/) { return true; }
  // Replaces `to` in one step.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool Remove(const std::filesystem::path& file);

 protected:
  // Empties the place of a file to be made new; false when something is still there.
  static bool ClearPlace(const std::filesystem::path& file);
};

}  // namespace brim
