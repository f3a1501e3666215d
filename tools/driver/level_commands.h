// The script commands that open and play a level.
#pragma once

#include "tools/driver/script.h"

namespace brim {

// Starts the game anew, on the same data folder, with that level in place of the player's.
void OpenLevelFile(Driver& driver, const std::filesystem::path& file);

Commands LevelCommands();

}  // namespace brim
