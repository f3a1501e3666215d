/*
 * Runs a script in two passes. The first splits each line into words and matches them to a
 * command, so an unknown name or a wrong number of arguments stops the script before anything has
 * run. The second runs the commands in order, and the values of arguments are parsed only when a
 * command asks for them, so a bad number shows after earlier lines have taken effect. AtLine wraps
 * both passes and puts the source and line number before any failure.
 */
#include "tools/driver/script.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace brim {
namespace {

// `command` points into the list held by RunScript, which must outlive the lines and stay
// unchanged.
struct Line {
  int number;
  const Command* command;
  std::vector<std::string> arguments;
};

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // A # starts a comment only where a word would begin, so a#b is one word.
  for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
    const bool quoted = line.front() == '"' || line.front() == '\'';
    // An unquoted word ends at the line's end at the latest, so npos can only mean an unclosed
    // quote.
    const std::size_t end = quoted ? line.find(line.front(), 1) : std::min(line.find_first_of(" \t"), line.size());
    if (end == line.npos) throw DriverError("a quote is not closed");
    // `quoted` counts as 1 for the quote mark. In "a b" with its quotes, end is 4: three
    // characters are taken from 1, then five are removed. An empty pair of quotes gives an empty
    // word.
    words.emplace_back(line.substr(quoted, end - quoted));
    line.remove_prefix(end + quoted);
  }
  return words;
}

const Command& FindCommand(const Commands& commands, std::string_view name, std::size_t argument_count) {
  for (const Command& command : commands) {
    const std::vector<std::string_view> usage = Split(command.usage, ' ');
    if (usage.front() != name) continue;
    const std::size_t most = usage.size() - 1;
    // One bracket stands for one optional word: "move X Y [SECONDS]" takes at most 3 arguments and
    // at least 2.
    const std::size_t least = most - std::ranges::count(command.usage, '[');
    if (argument_count < least || argument_count > most) throw DriverError(fmt::format("usage: {}", command.usage));
    return command;
  }
  throw DriverError(fmt::format("there is no command \"{}\"", name));
}

void AtLine(std::string_view source, int number, const Action& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    throw DriverError(fmt::format("{}:{}: {}", source, number, failure.what()));
  }
}

}  // namespace

int Call::Int(std::size_t index, int min, int max) const {
  const std::optional<int> value = ParseInt(Word(index));
  if (value && *value >= min && *value <= max) return *value;
  throw DriverError(fmt::format("expected a whole number from {} to {}, not \"{}\"", min, max, Word(index)));
}

float Call::Number(std::size_t index) const {
  if (const std::optional<float> value = ParseFloat(Word(index))) return *value;
  throw DriverError(fmt::format("expected a number, not \"{}\"", Word(index)));
}

double Call::Seconds(std::size_t index) const {
  // The empty suffix matches any word and so must come last. "2m" gives 120 and "1.5h" gives 5400,
  // while "90" reaches the last entry and stays 90.
  constexpr std::pair<std::string_view, double> kUnits[] = {{"m", 60}, {"h", 3600}, {"d", 86400}, {"s", 1}, {"", 1}};
  const std::string_view word = Word(index);
  for (const auto& [suffix, seconds] : kUnits) {
    if (!word.ends_with(suffix)) continue;
    const std::optional<double> value = ParseDouble(word.substr(0, word.size() - suffix.size()));
    if (value && *value >= 0) return *value * seconds;
  }
  throw DriverError(fmt::format("expected a length of time, not \"{}\"", word));
}

void RunScript(Driver& driver, std::string_view script, std::string_view source, std::ostream& out) {
  const Commands commands = AllCommands();
  std::vector<Line> lines;
  int number = 0;
  for (std::string_view text : Split(script, '\n')) {
    AtLine(source, ++number, [&] {
      const std::vector<std::string> words = SplitWords(text);
      if (words.empty()) return;
      lines.push_back({number, &FindCommand(commands, words[0], words.size() - 1), {words.begin() + 1, words.end()}});
    });
  }
  for (const Line& line : lines) {
    AtLine(source, line.number, [&] { line.command->run({driver, out, line.arguments}); });
  }
}

}  // namespace brim
