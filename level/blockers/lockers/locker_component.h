// What the lockers share. They wall off a cell until a condition outside the board is met; no collection or tool
// touches them, they draw no merges and no goal counts them.
#pragma once

#include <string_view>

#include "level/blockers/blocker_component.h"
#include "level/blockers/lockers/locker_model.h"
#include "platform/tween/tween.h"

namespace brim {

class ALockerComponent : public ABlockerComponent {
 protected:
  ALockerComponent(EPoolId pool_id, ETileLook tile);

  virtual const LockerSign& sign() const = 0;

  // Of the coins locked in, and never less than one coin's.
  float GetStackHeight() const;
  // Whole and opaque, above those coins.
  void ShowSign() const;
  Tween PunchSign(float punch) const;
  // Adds to the sequence: the sign shrinks and fades, and then the kill is complete.
  void EndWithSignGone(const Tween& removal);
  // Tells the player why it stays shut.
  void Refuse(std::string_view reason) const;
};

}  // namespace brim
