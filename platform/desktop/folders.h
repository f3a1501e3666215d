// Where things are on this machine, whatever the working directory. Each throws when there is no such folder.
#pragma once

#include <filesystem>

namespace brim {

std::filesystem::path ProgramFolder();
// Where an install put the game's data beside the program's folder; else, as in a build folder, the data/ beside the
// program or the nearest above it.
std::filesystem::path FindAssetsFolder();
// The user's standard place for an application's files; made when missing.
std::filesystem::path UserDataFolder(const char* application);

}  // namespace brim
