/*
 * Tries random names until create_directory makes a folder, since it answers false for one that
 * exists.
 */
#include "tools/driver/temporary_folder.h"

#include <random>

#include <fmt/core.h>

namespace brim {

TemporaryFolder::TemporaryFolder() {
  do {
    path_ = std::filesystem::temp_directory_path() / fmt::format("brimtower-{:08x}", std::random_device()());
  } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  // With an error_code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace brim
