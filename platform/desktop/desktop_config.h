// The engine as players get it: their disk, clock, sound card, clipboard and browser.
#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace brim {

// Throws when the font is missing or the data folder cannot be made.
EngineConfig DesktopConfig(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder);

}  // namespace brim
