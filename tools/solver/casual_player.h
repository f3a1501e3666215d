// A simple, slightly careless player. It looks one throw ahead and only at what the screen shows: the tops of the
// stacks, the holder, the goals and the blockers. Difficulty is measured by how often it wins.
#pragma once

#include <string>

#include "platform/base/random.h"

namespace brim {

// Its next actions in the running level: a throw, perhaps after a swap. It does as the tutorial says.
std::string ChooseActions(Random& random);

}  // namespace brim
