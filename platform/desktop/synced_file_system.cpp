#include "platform/desktop/synced_file_system.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brim {
namespace {

constexpr mode_t kNewFileMode = 0644;

// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return descriptor_; }
  // A regular file whose only name is the one opened: a hard link would carry what is written to a file elsewhere.
  bool IsOwnFile() const {
    struct stat status {};
    return descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
  }

 private:
  int descriptor_;
};

// O_NONBLOCK keeps the open of a pipe with nobody at its other end from waiting; on a regular file it changes
// nothing.
Descriptor Open(const std::filesystem::path& file, int flags) {
  return Descriptor(open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kNewFileMode));
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> SyncedFileSystem::Read(const std::filesystem::path& file) {
  const Descriptor descriptor = Open(file, O_RDONLY);
  struct stat status {};
  if (!descriptor.IsOwnFile() || fstat(descriptor.get(), &status) != 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(descriptor.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // A file that shrank while it was read is read as it now ends.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

bool SyncedFileSystem::Write(const std::filesystem::path& file, std::string_view bytes) {
  if (!ClearPlace(file)) return false;
  const Descriptor descriptor = Open(file, O_WRONLY | O_CREAT | O_EXCL);
  return descriptor.IsOwnFile() && WriteAll(descriptor.get(), bytes);
}

bool SyncedFileSystem::Append(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const Descriptor descriptor = Open(file, O_WRONLY | O_CREAT | O_APPEND);
  return descriptor.IsOwnFile() && WriteAll(descriptor.get(), bytes);
}

bool SyncedFileSystem::Sync(const std::filesystem::path& file_or_folder) {
  // Syncing through a link harms nothing, and the data folder itself may well be one.
  const Descriptor descriptor(open(file_or_folder.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (descriptor.get() < 0) return false;
  // A file system that cannot sync at all must not keep the player from saving.
  return fsync(descriptor.get()) == 0 || errno == EINVAL;
}

}  // namespace brim
