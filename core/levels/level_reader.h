// Reads and checks a level file. The format is described in data/levels/README.md:
//
//   {"Moves": 12, "LevelGoalData": {"1": 10, "Wood": 1}, "HolderRandomItemIds": [0, 1],
//    "Board": ["0x3,1x4  Wood  Grass+1x2",
//              ".        .     .",
//              "-        .     -"]}
#pragma once

#include "core/levels/level_blueprint.h"

namespace brim {

class JsonReader;
struct GameSettings;

// Coin and goal kinds are checked against `settings`. Whatever is wrong throws a JsonError naming the file and field.
// A level without an "Id" gets `default_id`.
LevelBlueprint ReadLevelBlueprint(const JsonReader& json, const GameSettings& settings, std::string_view default_id);

}  // namespace brim
