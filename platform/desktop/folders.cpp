#include "platform/desktop/folders.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace brim {
namespace {

std::filesystem::path TakePath(char* text, const std::string& what) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  if (!owned) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
  return std::filesystem::path(text).parent_path();
}

}  // namespace

std::filesystem::path ProgramFolder() { return TakePath(SDL_GetBasePath(), "the program's folder"); }

std::filesystem::path FindAssetsFolder() {
  const std::filesystem::path program_folder = ProgramFolder();
  std::error_code ignored;
  const std::filesystem::path installed = (program_folder / BRIM_INSTALLED_DATA).lexically_normal();
  if (std::filesystem::is_directory(installed / "art", ignored)) return installed;
  for (std::filesystem::path folder = program_folder;; folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "data" / "art", ignored)) return folder / "data";
    if (folder == folder.parent_path()) break;
  }
  throw std::runtime_error("cannot find the game's data in " + installed.string() + " nor a data/ folder in or above " +
                           program_folder.string());
}

std::filesystem::path UserDataFolder(const char* application) {
  // The folder rules say that an empty or relative XDG_DATA_HOME counts as unset; SDL would take it as a folder and
  // put the saves below the working directory or the root.
  if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && !std::filesystem::path(chosen).is_absolute()) {
    unsetenv("XDG_DATA_HOME");
  }
  return TakePath(SDL_GetPrefPath("", application), "a folder for saved games");
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // A folder that cannot be locked at all (a file system without locks) is no sign of a second copy.
  is_held_ = descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace brim
