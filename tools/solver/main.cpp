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
#include "tools/solver/casual_player.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

constexpr int kGames = 60;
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

  // From now on the level is played with endless moves.
  void LiftMoveLimit() {
    Sit([this](Driver&) {
      const std::string text = TryReadAsset(fmt::format("levels/{}.json", blueprint_.id)).value();
      level_text_ = std::regex_replace(text, std::regex(R"("Moves"\s*:\s*\d+)"), R"("Moves": 0)");
    });
  }

  // Plays the opening, then leaves the rest to the casual player.
  Outcome Play(int seed, std::string_view opening = {}) const {
    Outcome outcome;
    Sit([&](Driver& driver) {
      Random random(level_ * 1000003 + seed);
      Playthrough game(driver);
      game.Play(opening);
      while (!game.IsOver() && CountThrows(game.line()) < kMostThrows) game.Play(ChooseActions(random));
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

std::vector<Outcome> PlayGames(const Table& table) {
  std::vector<Outcome> games;
  games.reserve(kGames);
  for (int seed = 0; seed < kGames; ++seed) games.push_back(table.Play(seed));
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
    const Outcome tried = table.Play(kGames + game, best.line.substr(0, random.Range(0, std::ssize(best.line))));
    if (tried.IsBetterThan(best)) best = tried;
  }
  return is_proof() ? best.line : "";
}

void Prove(int level) {
  const Table table(level);
  const std::vector<Outcome> games = PlayGames(table);
  const Proof proof{table.blueprint().type, Percent(CountWins(games)), FindProof(table, games.front())};
  std::cout << FormatProof(level, proof) << '\n';

  const Band band = IntendedBand(level, proof.type);
  if (proof.win_percent < band.low || proof.win_percent > band.high) {
    LogWarning("wins {}% of games, where {} to {}% is intended", proof.win_percent, band.low, band.high);
  }
  if (proof.line.empty()) LogError("no winning line was found");
}

// Prints the win rate that each move limit would give.
void Tune(int level) {
  Table table(level);
  table.LiftMoveLimit();
  const std::vector<Outcome> games = PlayGames(table);
  const int wins = CountWins(games);
  const int endless = static_cast<int>(
      std::ranges::count_if(games, [](const Outcome& game) { return !game.is_won && game.throws() == kMostThrows; }));
  std::string rates;
  for (int i = 0; i < wins; ++i) {
    if (i + 1 == wins || games[i + 1].throws() > games[i].throws()) {
      rates += fmt::format(" {}:{}", games[i].throws(), Percent(i + 1));
    }
  }
  std::cout << fmt::format("{:3} out of room {}%, unfinished {}%, moves:win%{}\n", level,
                           Percent(kGames - wins - endless), Percent(endless), rates);
}

// Sorts the table, keeping each level's last row, and plots it.
void Record(const std::filesystem::path& proofs_file, const std::filesystem::path& plot_file) {
  const Proofs proofs = ReadProofs(proofs_file);
  std::ofstream table(proofs_file);
  for (const auto& [level, proof] : proofs) table << FormatProof(level, proof) << '\n';
  std::ofstream(plot_file) << PlotDifficulty(proofs);
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 3 && arguments[0] == "record") return Record(arguments[1], arguments[2]), 0;
  const std::optional<int> level = arguments.size() == 2 ? ParseInt(arguments[1]) : std::nullopt;
  if (!level || (arguments[0] != "prove" && arguments[0] != "tune")) {
    std::cerr << "usage: brimtower_solve prove LEVEL | tune LEVEL | record PROOFS PLOT\n";
    return 2;
  }

  bool has_failed = false;
  const LogCapture log([&](LogLevel kind, std::string_view line) {
    has_failed |= kind == LogLevel::Error;
    if (kind != LogLevel::Info) std::cerr << fmt::format("level {}: {}\n", *level, line);
  });
  LogFailures("Playing", [&] { arguments[0] == "prove" ? Prove(*level) : Tune(*level); });
  return has_failed;
}

}  // namespace
}  // namespace brim

int main(int count, char** values) { return brim::Run({values + 1, values + count}); }
