/*
 * Turns resource paths into asset file names and opens them as JSON.
 */
#include "core/storage/resource_service.h"

#include <cctype>

#include "platform/draw/composer.h"
#include "platform/storage/assets.h"

namespace brim {

std::string ResourceService::FileOf(std::string_view path) {
  std::string file;
  // Unsigned, because isupper and tolower are undefined for negative values.
  for (const unsigned char letter : path) {
    // Each capital inside a name gets its own underscore: "ABTest" becomes "a_b_test.json".
    if (std::isupper(letter) && !file.empty() && file.back() != '/') file += '_';
    file += static_cast<char>(std::tolower(letter));
  }
  return file + ".json";
}

void ResourceService::UnloadUnusedAssets() { Composer::Instance().ReleaseUnused(); }

std::optional<JsonReader> ResourceService::Open(std::string_view path) {
  const std::string file = FileOf(path);
  const std::optional<std::string> text = TryReadAsset(file);
  if (!text) {
    LogWarning("{} cannot be read", file);
    return std::nullopt;
  }
  return JsonReader::Parse(*text, file);
}

}  // namespace brim
