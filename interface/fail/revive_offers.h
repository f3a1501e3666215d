// Reads the remote lists of offers to continue a lost level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"

namespace brim {

// Entry i is on offer once i revives have been used in the level.
using ReviveParameterList = std::vector<ReviveParameter>;

// A text that is empty or unreadable is logged under the name `setting`, and offers nothing.
ReviveParameterList ParseReviveParameters(std::string_view text, std::string setting);

}  // namespace brim
