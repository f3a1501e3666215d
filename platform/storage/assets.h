// The read-only files shipped with the game, named by their path under data/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace brim {

std::filesystem::path AssetPath(std::string_view name);
// None when the file cannot be read.
std::optional<std::string> TryReadAsset(std::string_view name);
// Throws a JsonError naming the file when it is missing, empty or not JSON.
JsonReader ReadAssetJson(std::string_view name);

}  // namespace brim
