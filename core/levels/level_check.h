// Finds what would make a level unplayable or impossible to show.
#pragma once

#include <optional>
#include <string>

namespace brim {

struct GameSettings;
struct LevelBlueprint;

struct LevelFault {
  // Of the level file.
  std::string field;
  std::string expected;
};

// The first fault, or none.
std::optional<LevelFault> CheckLevel(const LevelBlueprint& level, const GameSettings& settings);

}  // namespace brim
