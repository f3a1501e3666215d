// brimtower_drive: runs a script of docs/driver.md against the game, without a window.
#include <fstream>
#include <iostream>
#include <iterator>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/desktop/folders.h"
#include "tools/driver/script.h"
#include "tools/driver/temporary_folder.h"

namespace brim {
namespace {

void PrintHelp(std::ostream& out) {
  out << "usage: brimtower_drive [--verbose] SCRIPT\n"
         "Plays the game from a script (- for standard input). Fails when a line fails or the game logs an error.\n\n";
  for (const Command& command : AllCommands()) out << fmt::format("  {:<36}{}\n", command.usage, command.help);
}

std::string ReadScript(const std::string& path) {
  std::ifstream file(path);
  // For "-" the file stream is opened too but not used; the test below looks only at the stream
  // that was chosen.
  std::istream& in = path == "-" ? std::cin : file;
  if (!in) throw DriverError("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The order of the locals matters. The log capture comes first, so errors logged while the driver
// is built are counted, and the folder comes before the driver, so it is removed only after the
// driver is destroyed, even when the script throws.
void Drive(const std::string& path, bool verbose) {
  int errors = 0;
  const LogCapture log([&](LogLevel level, std::string_view line) {
    // Counts before the filter and does not stop the script; the total is judged after Quit, so
    // errors logged while quitting count too.
    errors += level == LogLevel::Error;
    if (level == LogLevel::Info && !verbose) return;
    std::cerr << (level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "") << line << '\n';
  });
  const TemporaryFolder folder;
  Driver driver(FindAssetsFolder(), folder.path());
  RunScript(driver, ReadScript(path), path, std::cout);
  driver.Quit();
  if (errors > 0) throw DriverError(fmt::format("{}: the game logged {} error(s)", path, errors));
}

}  // namespace
}  // namespace brim

int main(int count, char** values) {
  std::vector<std::string> arguments(values + 1, values + count);
  // std::erase answers how many it removed, so the flags may stand anywhere and be repeated.
  const bool verbose = std::erase(arguments, "--verbose") > 0;
  const bool help = std::erase(arguments, "--help") > 0;
  // Exit status 2 means wrong usage, 1 a failed run, and 0 success or requested help.
  if (help || arguments.size() != 1) {
    brim::PrintHelp(help ? std::cout : std::cerr);
    return help ? 0 : 2;
  }
  try {
    brim::Drive(arguments[0], verbose);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
