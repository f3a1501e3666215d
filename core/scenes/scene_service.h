// Changes scenes without losing what must outlive them.
#pragma once

#include <string>

#include "core/container/dependency_container.h"
#include "platform/base/signal.h"

namespace brim {

class SceneService : public Service<SceneService> {
 public:
  // After the pooled objects have gone back. The races' opponents are saved here.
  Signal<> OnSceneLeaving;

  // The scene changes at the start of the next frame.
  void LoadScene(std::string scene_name);
};

}  // namespace brim
