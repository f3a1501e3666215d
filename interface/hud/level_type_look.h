// How the level display and the announcements mark a level's difficulty.
#pragma once

#include <string_view>

#include "core/levels/level_blueprint.h"
#include "interface/framework/kit/theme.h"

namespace brim {

struct LevelTypeLook {
  // Empty for a level that is not hard.
  std::string_view badge;
  Color color;
};

constexpr LevelTypeLook LookOf(ELevelType type) {
  if (type == ELevelType::Hard) return {"HARD", theme::kStop};
  if (type == ELevelType::VeryHard) return {"VERY HARD", Color::Hex(0xb52ad6)};
  return {"", Color::Hex(0x7a5af0)};
}

}  // namespace brim
