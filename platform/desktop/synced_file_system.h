// The file system of the real game: what it has synced is on the disk, and every file is opened in one step that
// neither follows a link nor waits, then checked to be a regular file with no other name, so that a pipe, a device, a
// link or a hard link put in a file's place can neither stall the game nor take its bytes elsewhere.
#pragma once

#include "platform/storage/file_system.h"

namespace brim {

class SyncedFileSystem final : public FileSystem {
 public:
  std::optional<std::string> Read(const std::filesystem::path& file) override;
  bool Write(const std::filesystem::path& file, std::string_view bytes) override;
  bool Append(const std::filesystem::path& file, std::string_view bytes) override;
  bool Sync(const std::filesystem::path& file_or_folder) override;
};

}  // namespace brim
