/*
 * Finds shipped files under the configured assets folder and reads them as raw text or as parsed
 * JSON.
 */
#include "platform/storage/assets.h"

#include "platform/engine.h"
#include "platform/storage/file_system.h"

namespace brim {

std::filesystem::path AssetPath(std::string_view name) { return Engine::Instance().config().assets_folder / name; }

std::optional<std::string> TryReadAsset(std::string_view name) { return FileSystem().Read(AssetPath(name)); }

JsonReader ReadAssetJson(std::string_view name) {
  const std::string source = fmt::format("data/{}", name);
  const std::optional<std::string> text = TryReadAsset(name);
  if (!text) throw JsonError(source + ": the file is missing or cannot be read");
  // Parse accepts blank text and a bare null as an empty document; Required turns both into
  // errors.
  return JsonReader::Parse(*text, source).Required();
}

}  // namespace brim
