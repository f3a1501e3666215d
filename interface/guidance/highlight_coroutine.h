// What the two kinds of highlight share: each tells whether the level-start queue must still wait for it.
#pragma once

#include "core/routines/coroutine.h"

namespace brim {

class AHighlightCoroutine : public ACoroutine {
 public:
  virtual bool HoldInGamePanelQueue() const = 0;
};

}  // namespace brim
