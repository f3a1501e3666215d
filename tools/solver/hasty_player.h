// A hasty player, clearly weaker than the casual one. It looks at the current stack only: it throws it beside a stack
// that shows its colour, and otherwise into the lane with the most room. The next stack it takes only when the
// current one fits nowhere and the next one does, and now and then it throws without looking at all.
#pragma once

#include <string>

#include "platform/base/random.h"

namespace brim {

std::string ChooseHastyActions(Random& random);

}  // namespace brim
