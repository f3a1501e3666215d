// Turns a recipe into samples. The same recipe always gives the same sound, and any thread may ask.
#pragma once

#include <vector>

#include "platform/audio/recipe.h"

namespace brim {

inline constexpr int kSampleRate = 44100;

// One channel, as long as the recipe says and as loud as its peak.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace brim
