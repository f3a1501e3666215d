#include "platform/desktop/synced_file_system.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace brim {

bool SyncedFileSystem::Sync(const std::filesystem::path& file_or_folder) {
  const int descriptor = open(file_or_folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // A file system that cannot sync at all must not keep the player from saving.
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return synced;
}

}  // namespace brim
