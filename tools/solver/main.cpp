// brimtower_solve: measures and proves one level of the campaign by playing the real game. scripts/solve runs it for
// many levels at once; docs/levels.md tells how to use that.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>

#include "core/levels/level_service.h"
#include "level/goals/goal_service.h"
#include "platform/base/text.h"
#include "platform/desktop/folders.h"
#include "platform/storage/assets.h"
#include "tools/driver/level_report.h"
#include "tools/driver/temporary_folder.h"
#include "tools/solver/players.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

// Of each player: a band of 20 points then stands clear of chance (two standard errors are 10 points at most).
constexpr int kGames = 100;
// A game that takes longer counts as lost: a person would have given up.
constexpr int kMostThrows = 80;
constexpr int kMostSearchGames = 400;

struct Outcome {
  std::string line;
  bool is_won = false;
  // How near the goals came, from 0 to 1.
  float progress = 0;

  int throws() const { return CountThrows(line); }
  bool IsBetterThan(const Outcome& other) const {
    return is_won == other.is_won ? (is_won ? throws() < other.throws() : progress > other.progress) : is_won;
  }
};

class Table {
 public:
  explicit Table(int level) : level_(level) {
    Sit([this](Driver&) { blueprint_ = *LevelService::Instance()->GetLevelBlueprint(); });
  }

  const LevelBlueprint& blueprint() const { return blueprint_; }

  // From now on this text is played in the level's place.
  void PlayDraft(std::string text) {
    level_text_ = std::move(text);
    Sit([this](Driver&) { blueprint_ = *LevelService::Instance()->GetLevelBlueprint(); });
  }

  // From now on the level is played with endless moves.
  void LiftMoveLimit() {
    Sit([this](Driver&) {
      const std::string text =
          level_text_.empty() ? TryReadAsset(fmt::format("levels/{}.json", blueprint_.id)).value() : level_text_;
      level_text_ = std::regex_replace(text, std::regex(R"("Moves"\s*:\s*\d+)"), R"("Moves": 0)");
    });
  }

  // Plays the opening, then leaves the rest to the player.
  Outcome Play(EPlayer player, int seed, std::string_view opening = {}) const {
    Outcome outcome;
    Sit([&](Driver& driver) {
      Random random(level_ * 1000003 + static_cast<int>(player) * 7919 + seed);
      Playthrough game(driver);
      game.Play(opening);
      while (!game.IsOver() && CountThrows(game.line()) < kMostThrows) game.Play(ChooseActions(player, random));
      outcome = {game.line(), game.IsWon()};
      const auto& goals = GoalService::Instance()->GetGoalBehaviours();
      for (const auto& goal : goals) outcome.progress += 1.0f * goal->counter() / goal->target_counter() / goals.size();
    });
    return outcome;
  }

 private:
  // Starts the game afresh in the level.
  void Sit(const std::function<void(Driver&)>& play) const {
    const TemporaryFolder folder;
    Driver driver(FindAssetsFolder(), folder.path());
    driver.options() = {.skip_loading = true, .level_index = level_ - 1, .open_level = true, .level_text = level_text_};
    driver.Start();
    play(driver);
  }

  int level_;
  LevelBlueprint blueprint_;
  std::string level_text_;
};

std::vector<Outcome> PlayGames(const Table& table, EPlayer player) {
  std::vector<Outcome> games;
  games.reserve(kGames);
  for (int seed = 0; seed < kGames; ++seed) games.push_back(table.Play(player, seed));
  std::ranges::stable_sort(games, &Outcome::IsBetterThan);
  return games;
}

int CountWins(const std::vector<Outcome>& games) {
  return static_cast<int>(std::ranges::count_if(games, &Outcome::is_won));
}

int Percent(int games) { return RoundToInt(100.0 * games / kGames); }

// Replays ever different beginnings of the best game so far, in the hope of a better end.
std::string FindProof(const Table& table, Outcome best) {
  const LevelBlueprint& level = table.blueprint();
  const auto is_proof = [&] {
    return best.is_won && (level.IsEndlessMoveCount() || best.throws() <= level.moves - kMovesToSpare);
  };
  Random random(0);
  for (int game = 0; game < kMostSearchGames && !is_proof(); ++game) {
    const Outcome tried =
        table.Play(EPlayer::Casual, kGames + game, best.line.substr(0, random.Range(0, std::ssize(best.line))));
    if (tried.IsBetterThan(best)) best = tried;
  }
  return is_proof() ? best.line : "";
}

void Prove(int level) {
  const Table table(level);
  Proof proof{.type = table.blueprint().type, .moves = std::max(0, table.blueprint().moves)};
  Outcome best;
  for (const EPlayer player : kPlayers) {
    const std::vector<Outcome> games = PlayGames(table, player);
    const int wins = CountWins(games);
    proof.win_percent[static_cast<int>(player)] = Percent(wins);
    // The games are sorted, won ones first and the shortest first among them.
    if (player == EPlayer::Casual && wins > 0) proof.median_throws = games[(wins - 1) / 2].throws();
    if (player == EPlayer::Casual || games.front().IsBetterThan(best)) best = games.front();
  }
  proof.line = FindProof(table, best);
  std::cout << FormatProof(level, proof) << '\n';

  for (const EPlayer player : kPlayers) {
    const int percent = proof.win_percent[static_cast<int>(player)];
    const Band band = AllowedBand(level, proof.type, player);
    if (percent < band.low || percent > band.high) {
      LogWarning("the {} player wins {}% of games, where {} to {}% is intended", NameOf(player), percent, band.low,
                 band.high);
    }
  }
  if (proof.moves > 0 && proof.median_throws > LongestMedianShare(proof.type) * proof.moves) {
    LogWarning("the casual player's median won game takes {} of its {} moves", proof.median_throws, proof.moves);
  }
  if (proof.line.empty()) LogError("no winning line was found");
}

// How many throws each won game took, fewest first.
using WinningThrows = std::vector<int>;

int WinPercentWithin(const WinningThrows& wins, int moves) {
  return Percent(static_cast<int>(std::ranges::upper_bound(wins, moves) - wins.begin()));
}

// The move limits at which every player's win rate is inside its band and the level is not won only at its end.
std::vector<int> FittingMoveLimits(int level, ELevelType type, const std::array<WinningThrows, kPlayerCount>& wins) {
  std::vector<int> limits;
  for (int moves = 1; moves <= kMostThrows; ++moves) {
    const bool fits = std::ranges::all_of(kPlayers, [&](EPlayer player) {
      const Band band = AllowedBand(level, type, player);
      const int percent = WinPercentWithin(wins[static_cast<int>(player)], moves);
      return percent >= band.low && percent <= band.high;
    });
    const WinningThrows& casual = wins[static_cast<int>(EPlayer::Casual)];
    const auto won = std::ranges::upper_bound(casual, moves) - casual.begin();
    if (fits && won > 0 && casual[(won - 1) / 2] <= LongestMedianShare(type) * moves) limits.push_back(moves);
  }
  return limits;
}

// As " 38-41 44".
std::string FormatRuns(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t end = i + 1;
    while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) ++end;
    text += end - i == 1 ? fmt::format(" {}", numbers[i]) : fmt::format(" {}-{}", numbers[i], numbers[end - 1]);
    i = end;
  }
  return text;
}

// Prints, for each player, how its games ended with the move limit lifted, and the limits that suit the level.
void Tune(int level, const std::optional<std::filesystem::path>& draft) {
  Table table(level);
  if (draft) {
    std::ifstream in(*draft);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", draft->string()));
    table.PlayDraft({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
  table.LiftMoveLimit();
  std::array<WinningThrows, kPlayerCount> wins;
  std::string report = fmt::format("{:3} {}", level, FormatType(table.blueprint().type));
  for (const EPlayer player : kPlayers) {
    const std::vector<Outcome> games = PlayGames(table, player);
    WinningThrows& won = wins[static_cast<int>(player)];
    for (const Outcome& game : games) {
      if (game.is_won) won.push_back(game.throws());
    }
    std::ranges::sort(won);
    const auto unfinished =
        std::ranges::count_if(games, [](const Outcome& game) { return !game.is_won && game.throws() >= kMostThrows; });
    report +=
        fmt::format("\n  {:8} out of room {:3}%, unfinished {:3}%, throws of the wins:", NameOf(player),
                    Percent(kGames - static_cast<int>(won.size() + unfinished)), Percent(static_cast<int>(unfinished)));
    for (const int throws : won) report += fmt::format(" {}", throws);
  }
  const std::vector<int> limits = FittingMoveLimits(level, table.blueprint().type, wins);
  if (limits.empty()) {
    report += "\n  no move limit suits every player";
  } else {
    report += "\n  move limits that suit every player:" + FormatRuns(limits);
  }
  const int moves = table.blueprint().moves;
  if (moves > 0) {
    report += fmt::format("\n  at its limit of {}:", moves);
    for (const EPlayer player : kPlayers) {
      report += fmt::format(" {} {}%", NameOf(player), WinPercentWithin(wins[static_cast<int>(player)], moves));
    }
  }
  std::cout << report << '\n';
}

// The measured table in the levels' guide stands between these lines.
constexpr std::string_view kTableStart = "<!-- measured: begin -->";
constexpr std::string_view kTableEnd = "<!-- measured: end -->";

// Sorts the table, keeping each level's last row, plots it and puts it in the guide.
void Record(const std::filesystem::path& proofs_file, const std::filesystem::path& plot_file,
            const std::filesystem::path& guide_file) {
  const Proofs proofs = ReadProofs(proofs_file);
  std::ofstream table(proofs_file);
  for (const auto& [level, proof] : proofs) table << FormatProof(level, proof) << '\n';
  std::ofstream(plot_file) << PlotDifficulty(proofs);

  std::ifstream in(guide_file);
  std::string guide((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t start = guide.find(kTableStart);
  const std::size_t end = guide.find(kTableEnd);
  if (start == std::string::npos || end < start) {
    throw std::runtime_error(fmt::format("{} has no place for the measured table", guide_file.string()));
  }
  guide.replace(start, end - start, fmt::format("{}\n\n{}\n", kTableStart, TabulateDifficulty(proofs)));
  std::ofstream(guide_file) << guide;
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 4 && arguments[0] == "record") return Record(arguments[1], arguments[2], arguments[3]), 0;
  const bool is_draft = arguments.size() == 3 && arguments[0] == "tune";
  const std::optional<int> level = arguments.size() == 2 || is_draft ? ParseInt(arguments[1]) : std::nullopt;
  if (!level || (arguments[0] != "prove" && arguments[0] != "tune")) {
    std::cerr << "usage: brimtower_solve prove LEVEL | tune LEVEL [DRAFT] | record PROOFS PLOT GUIDE\n";
    return 2;
  }

  bool has_failed = false;
  const LogCapture log([&](LogLevel kind, std::string_view line) {
    has_failed |= kind == LogLevel::Error;
    if (kind != LogLevel::Info) std::cerr << fmt::format("level {}: {}\n", *level, line);
  });
  LogFailures("Playing", [&] {
    if (arguments[0] == "prove") return Prove(*level);
    Tune(*level, is_draft ? std::optional<std::filesystem::path>(arguments[2]) : std::nullopt);
  });
  return has_failed;
}

}  // namespace
}  // namespace brim

int main(int count, char** values) { return brim::Run({values + 1, values + count}); }
