/*
 * Carries out storage's file steps with the standard library and turns failures into a false or
 * empty answer. Places are examined through symlink_status, which looks at a link itself rather
 * than its target. Write has ClearPlace empty the name and then insists on creating the file,
 * while Read and Append work with what stands there and refuse what is unsuitable.
 */
#include "platform/storage/file_system.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace brim {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool FileSystem::IsRegularFile(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(fs::symlink_status(file, ignored));
}

bool FileSystem::IsOwnFile(const fs::path& file) {
  std::error_code error;
  return IsRegularFile(file) && fs::hard_link_count(file, error) == 1 && !error;
}

bool FileSystem::ClearPlace(const fs::path& file) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::file_status status = fs::symlink_status(file, error);
  if (!fs::exists(status)) return true;
  // remove_all takes links inside a folder away without following them.
  if (fs::is_directory(status)) return fs::remove_all(file, error) != static_cast<std::uintmax_t>(-1) && !error;
  return fs::remove(file, error);
}

std::optional<std::string> FileSystem::Read(const fs::path& file) {
  if (!IsRegularFile(file)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Fails when the file ends before the size just measured, so partial contents are not returned;
  // an empty file succeeds with empty text.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

bool FileSystem::Write(const fs::path& file, std::string_view bytes) {
  if (!ClearPlace(file)) return false;
  // "x": created only when nothing is there, so never through a link.
  const std::unique_ptr<std::FILE, CloseFile> stream(std::fopen(file.c_str(), "wbx"));
  if (!stream) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
  // The flush stands first so that it runs even after a short write; it reveals errors, such as a
  // full disk, that buffering had hidden.
  return std::fflush(stream.get()) == 0 && written;
}

bool FileSystem::Append(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(file, ignored)) && !IsOwnFile(file)) return false;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary | std::ios::app);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed by hand so that a failed flush shows in the check below.
  stream.close();
  return !stream.fail();
}

bool FileSystem::Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool FileSystem::Remove(const fs::path& file) {
  std::error_code error;
  // A file that was already missing also answers false.
  return fs::remove(file, error);
}

}  // namespace brim
