// Designer data by its resource path: "Lives/LivesBlueprint" is data/lives/lives_blueprint.json.
#pragma once

#include "core/container/dependency_container.h"
#include "platform/storage/json.h"

namespace brim {

class ResourceService : public Service<ResourceService> {
 public:
  // What `read` makes of the resource, or none when there is no such file. One that is wrong throws a JsonError.
  template <class T>
  std::optional<T> Load(std::string_view path, T (*read)(const JsonReader&)) const {
    const std::optional<JsonReader> json = Open(path);
    if (!json) return std::nullopt;
    return read(json->Required());
  }

  // Lets go of the pictures that nothing shows any more; what is on the screen is drawn again from its file, sharp even
  // after a crowded level made the art coarser.
  static void UnloadUnusedAssets();

  // The resource's file, under data/.
  static std::string FileOf(std::string_view path);

 private:
  static std::optional<JsonReader> Open(std::string_view path);
};

}  // namespace brim
