// Flies the holder's stack into its landing cell, which holds it from the start of the flight. Its end starts the turn.
#pragma once

#include "core/routines/coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class CellComponent;
class HolderController;
class StackComponent;

class ThrowStackCoroutine : public ACoroutine {
 public:
  ThrowStackCoroutine(HolderController& holder, StackComponent& stack, CellComponent& cell);

 private:
  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }

  Ref<HolderController> holder_;
  Ref<StackComponent> stack_;
  Ref<CellComponent> cell_;
  Tween sequence_;
};

}  // namespace brim
