// The table of what the solver found for each level: how hard it is, and a line that wins it.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "core/levels/level_blueprint.h"
#include "tools/solver/players.h"

namespace brim {

// Where the table is kept, from the root of the source tree.
inline constexpr const char* kProofsFile = "tests/journeys/level_proofs.txt";
// On a level with a move limit, a proof wins with at least this many moves left.
inline constexpr int kMovesToSpare = 2;

struct Proof {
  ELevelType type = ELevelType::Default;
  // The move limit, 0 for none.
  int moves = 0;
  // By player, in the order of kPlayers.
  std::array<int, kPlayerCount> win_percent{};
  // Of the casual player's won games; 0 when it won none.
  int median_throws = 0;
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
// The casual player, which the levels were first made for, wins inside the intended band; the others may stray from
// it by a little, but no Default level falls below the top of the Hard band for any of them.
Band AllowedBand(int level, ELevelType type, EPlayer player);
// The median won game of the casual player takes at most this share of the move limit: no level is won only on its
// last moves.
float LongestMedianShare(ELevelType type);
std::string_view FormatType(ELevelType type);

std::string FormatProof(int level, const Proof& proof);
// Empty when there is no such file. A later row of a level replaces an earlier one.
Proofs ReadProofs(const std::filesystem::path& file);

// The win rates of every player over the campaign, as SVG.
std::string PlotDifficulty(const Proofs& proofs);
// The same as a Markdown table.
std::string TabulateDifficulty(const Proofs& proofs);

}  // namespace brim
