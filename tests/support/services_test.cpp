/*
 * Sets up the game's services on the bare engine, and reads and writes the player's files
 * directly.
 */
#include "tests/support/services_test.h"

#include <fstream>
#include <iterator>

#include "app/services.h"

namespace brim {

void ServicesTest::StartServices() {
  AddOutsideObjects(root());
  SetUpServices();
}

void ServicesTest::Relaunch(TimeSpan away) {
  // Read from the old engine's clock before Restart, which builds the new engine from config_; set
  // later, it would miss this run.
  config_.start_time = DateTime::UtcNow() + away;
  Restart();
  StartServices();
}

void ServicesTest::WritePlayerFile(std::string_view name, std::string_view text) const {
  std::ofstream(folder_.path() / name) << text;
}

std::string ServicesTest::ReadPlayerFile(std::string_view name) const {
  std::ifstream file(folder_.path() / name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace brim
