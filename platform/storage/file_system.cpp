#include "platform/storage/file_system.h"

#include <fstream>

namespace brim {
namespace {

namespace fs = std::filesystem;

bool Put(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary | mode);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  return !stream.fail();
}

}  // namespace

std::optional<std::string> FileSystem::Read(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

bool FileSystem::Write(const fs::path& file, std::string_view bytes) { return Put(file, bytes, std::ios::trunc); }
bool FileSystem::Append(const fs::path& file, std::string_view bytes) { return Put(file, bytes, std::ios::app); }

bool FileSystem::Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool FileSystem::Remove(const fs::path& file) {
  std::error_code error;
  return fs::remove(file, error);
}

}  // namespace brim
