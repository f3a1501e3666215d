// Presents what is new about a level, one thing after another, before the player may throw. The board takes no touches
// from its first step until it ends or is cancelled.
#pragma once

#include "core/routines/coroutine.h"

namespace brim {

class PanelQueueCoroutine final : public ACoroutine {
 private:
  Routine Execute() override;
  void OnDestroy() override;
};

}  // namespace brim
