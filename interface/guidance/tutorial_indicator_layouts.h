// Builds the tutorial's pointer templates over the level.
#pragma once

#include <string_view>

namespace brim {

class BaseIndicatorComponent;
struct TutorialIndicatorData;

// The hand's looping tap.
inline constexpr std::string_view kHandRootState = "Root";

// A new pointer of the kind that `data` names, hidden, at the centre of the level's pointer canvas.
BaseIndicatorComponent& BuildIndicator(const TutorialIndicatorData& data);

}  // namespace brim
