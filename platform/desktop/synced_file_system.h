// The file system of the real game: what it has synced is on the disk.
#pragma once

#include "platform/storage/file_system.h"

namespace brim {

class SyncedFileSystem final : public FileSystem {
 public:
  bool Sync(const std::filesystem::path& file_or_folder) override;
};

}  // namespace brim
