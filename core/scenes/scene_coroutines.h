// The two routines through which scenes change, behind the curtain. Run them so that they survive what they start:
//
//   CoroutineService::Instance()->RunUncancellable<OpenMenuSceneCoroutine>();
#pragma once

#include "core/routines/coroutine.h"

namespace brim {

// Opens the player's level; without `load_scene`, in the game scene that is already there.
class OpenGameSceneCoroutine : public ACoroutine {
 public:
  explicit OpenGameSceneCoroutine(bool load_scene) : load_scene_(load_scene) {}

 private:
  Routine Execute() override;

  bool load_scene_;
};

class OpenMenuSceneCoroutine : public ACoroutine {
  Routine Execute() override;
};

// Leaves a level that was not won: ends its routines, then opens the menu.
void MoveToMainMenu();

}  // namespace brim
