// The engine as players get it: their disk, clock, sound card, clipboard and browser.
#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace brim {

// Throws when the shipped files are missing or the data folder cannot be made.
EngineConfig DesktopConfig(const std::filesystem::path& data_folder);

}  // namespace brim
