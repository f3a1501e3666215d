// The driver's text scripts: one command a line, words apart by blanks, "..." or '...' round a word that holds blanks,
// and # before a comment. docs/driver.md lists the commands.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/driver.h"

namespace brim {

// One line being carried out. Its arguments count from 0; reading one as what it is not throws a DriverError.
struct Call {
  Driver& driver;
  std::ostream& out;
  std::vector<std::string> arguments;

  bool Has(std::size_t index) const { return index < arguments.size(); }
  const std::string& Word(std::size_t index) const { return arguments.at(index); }
  int Int(std::size_t index, int min, int max) const;
  float Number(std::size_t index) const;
  // Not negative. A number of seconds, or of minutes, hours or days with m, h or d after it.
  double Seconds(std::size_t index) const;
  // Two arguments.
  Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }
};

struct Command {
  // The name, then a word for each argument, in brackets when optional: "move X Y [SECONDS]".
  std::string_view usage;
  std::string_view help;
  std::function<void(const Call&)> run;
};

using Commands = std::vector<Command>;

// Every command there is. Each topic adds its own in commands.cpp.
Commands AllCommands();

// Checks every line's command and number of arguments, then runs them. What goes wrong is thrown as a DriverError that
// begins with "SOURCE:LINE: ".
void RunScript(Driver& driver, std::string_view script, std::string_view source, std::ostream& out);

}  // namespace brim
