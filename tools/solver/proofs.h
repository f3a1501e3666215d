// The table of what the solver found for each level: how hard it is, and a line that wins it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/levels/level_blueprint.h"

namespace brim {

// Where the table is kept, from the root of the source tree.
inline constexpr const char* kProofsFile = "tests/journeys/level_proofs.txt";
// On a level with a move limit, a proof wins with at least this many moves left.
inline constexpr int kMovesToSpare = 2;

struct Proof {
  ELevelType type = ELevelType::Default;
  int win_percent = 0;
  // Empty when none was found.
  std::string line;
};
// By level number, counted from 1.
using Proofs = std::map<int, Proof>;

// The win rates, in percent, that a level's label promises.
struct Band {
  int low;
  int high;
};
Band IntendedBand(int level, ELevelType type);

std::string FormatProof(int level, const Proof& proof);
// Empty when there is no such file. A later row of a level replaces an earlier one.
Proofs ReadProofs(const std::filesystem::path& file);

// The win rates over the campaign, as SVG.
std::string PlotDifficulty(const Proofs& proofs);

}  // namespace brim
