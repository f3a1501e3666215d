/*
 * Puts pointer clicks and clicks made by code through one CanAct() test.
 */
#include "platform/ui/button.h"

namespace brim {

void Button::Click() {
  if (CanAct()) clicked();
}

}  // namespace brim
