/*
 * Hands out nicknames by random draw or by index, from one list held in the engine's globals.
 * Whichever call comes first reads the asset and splits it at the commas; later calls share that
 * result, which holds at least one name.
 */
#include "races/opponents/bot_names.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/storage/assets.h"

namespace brim {
namespace {

constexpr std::string_view kFile = "races/nicknames.txt";
constexpr std::string_view kFallbackName = "Rival";

struct NameList {
  std::vector<std::string> names;
};

// Cuts at each comma and drops line breaks, so "Ace,\nTop" gives Ace and Top, while spaces stay. A
// text without a comma comes back as one name.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> names;
  std::size_t begin = 0;
  for (std::size_t comma = text.find(',');; comma = text.find(',', begin)) {
    std::string name = text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
    names.push_back(std::move(name));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  return names;
}

const std::vector<std::string>& Names() {
  NameList& list = Engine::Global<NameList>();
  // An empty list means not loaded yet. Storing the fallback ends that state, so a failed read is
  // neither tried again nor logged twice.
  if (list.names.empty()) {
    const std::optional<std::string> text = TryReadAsset(kFile);
    if (text) list.names = Split(*text);
    if (!text) LogError("The opponents' nicknames could not be read from {}.", kFile);
    if (list.names.empty()) list.names.emplace_back(kFallbackName);
  }
  return list.names;
}

}  // namespace

namespace BotNames {

std::string GetRandomName(Random& random) {
  const std::vector<std::string>& names = Names();
  return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

std::string GetName(int index) {
  const std::vector<std::string>& names = Names();
  return names[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(names.size()) - 1))];
}

int Count() { return static_cast<int>(Names().size()); }

}  // namespace BotNames

}  // namespace brim
