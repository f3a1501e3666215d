// Where things are on this machine, whatever the working directory. Each throws when there is no such folder.
#pragma once

#include <filesystem>

namespace brim {

std::filesystem::path ProgramFolder();
// Where an install put the game's data beside the program's folder; else, as in a build folder, the data/ beside the
// program or the nearest above it.
std::filesystem::path FindAssetsFolder();
// The user's standard place for an application's files; made when missing.
std::filesystem::path UserDataFolder(const char* application);

// Held on a data folder for as long as it lives, so that a second copy of the game on the same folder can tell and
// keep off: two copies would each write back their own progress over the other's. The lock is the system's, on the
// folder itself, so it goes with the process however that ends and leaves no file behind.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another process holds the folder.
  bool IsHeld() const { return is_held_; }

 private:
  int descriptor_ = -1;
  bool is_held_ = false;
};

}  // namespace brim
