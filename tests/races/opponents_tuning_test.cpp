// The shipped opponents, raced many times by two kinds of player through the race's own rules: one who plays a few
// levels every few hours and wins most of them should usually come first, and one who stays away for a day should lose.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/storage/json.h"
#include "races/classic/classic_race_entry.h"
#include "races/opponents/bot_rules.h"
#include "tests/support/sandbox.h"

namespace brim {
namespace {

constexpr int kLevelsToBeat = 10;
constexpr int kOpponents = 4;
constexpr int kRaces = 2000;

SocialEventBotsConfig ShippedRules() {
  const std::string path = std::string(SourceFolder()) + "/data/remote/ab_test_parameters.json";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string text;
  for (int c; file && (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  if (file) std::fclose(file);
  return *SocialEventBotsConfig::Parse(JsonReader::Parse(text, path)["coins_race_bots_config"].Dump(), path);
}

// One race of the classic race's rules, with the store's reads played out by hand.
class SimulatedRace {
 public:
  SimulatedRace(const SocialEventBotsConfig& rules, int difficulty, Random& random) : rules_(rules), random_(random) {
    players_.push_back({.id = "Player", .nickname = "You"});
    const std::span<const int> levels = rules.GetBotLevelList(difficulty);
    for (int i = 0; i < kOpponents; ++i) {
      players_.push_back({.id = fmt::format("F{}K", i),
                          .nickname = "Bot",
                          .bot_difficulty = i < std::ssize(levels) ? levels[std::size_t(i)] : 0});
    }
    entry_.data.levels_to_beat = kLevelsToBeat;
    CreateParticipantsAndSortedParticipantsLists(players_, entry_.participants, entry_.sorted_participants);
  }

  // A level's result, and the read that follows it, `hours` after the read before.
  void Level(bool won, double hours) {
    if (won) players_[0].score = entry_.PlayerScore() + 1;
    Read(won ? 0 : hours, won);
  }
  // A return to the game after `hours` away.
  void Return(double hours) { Read(hours, false); }

  ClassicRaceVerdict verdict() const { return verdict_; }
  int position() const { return entry_.PlayerPosition(); }

 private:
  void Read(double hours, bool after_win) {
    if (verdict_ != ClassicRaceVerdict::None) return;
    for (SocialEventPlayersData& player : players_) {
      if (!player.IsLocalPlayer()) {
        player.score += BotEvent::CalculateScoreToAdd(rules_, player.bot_difficulty, hours, after_win, random_);
      }
    }
    std::vector<SocialEventPlayersData> sorted = players_;
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) {
      return a.score != b.score ? a.score > b.score : a.IsLocalPlayer() && !b.IsLocalPlayer();
    });
    entry_.UpdateParticipantsLists(sorted);
    verdict_ = JudgeEntry(entry_, 2);
  }

  const SocialEventBotsConfig& rules_;
  Random& random_;
  std::vector<SocialEventPlayersData> players_;
  ClassicRaceEntry entry_;
  ClassicRaceVerdict verdict_ = ClassicRaceVerdict::None;
};

struct Outcome {
  double first = 0;
  double rewarded = 0;
  double lost = 0;
};

// Sessions of four levels, three in four won, a few minutes apart; three to six hours between sessions.
Outcome SteadyPlayer(const SocialEventBotsConfig& rules, int difficulty) {
  Random random(11 + difficulty);
  Outcome outcome;
  for (int race = 0; race < kRaces; ++race) {
    SimulatedRace simulated(rules, difficulty, random);
    while (simulated.verdict() == ClassicRaceVerdict::None) {
      simulated.Return(random.Range(3.0f, 6.0f));
      for (int level = 0; level < 4; ++level) simulated.Level(random.Value() < 0.75f, 0.1);
    }
    outcome.first += simulated.verdict() == ClassicRaceVerdict::Won && simulated.position() == 0;
    outcome.rewarded += simulated.verdict() == ClassicRaceVerdict::Won;
    outcome.lost += simulated.verdict() == ClassicRaceVerdict::Lost;
  }
  return {outcome.first / kRaces, outcome.rewarded / kRaces, outcome.lost / kRaces};
}

// Half the race won in one sitting, then a day away.
double LostAfterADayAway(const SocialEventBotsConfig& rules, int difficulty) {
  Random random(29 + difficulty);
  int lost = 0;
  for (int race = 0; race < kRaces; ++race) {
    SimulatedRace simulated(rules, difficulty, random);
    for (int level = 0; level < 5; ++level) simulated.Level(true, 0.1);
    simulated.Return(24);
    lost += simulated.verdict() == ClassicRaceVerdict::Lost;
  }
  return static_cast<double>(lost) / kRaces;
}

TEST(OpponentsTuningTest, ASteadyWinnerUsuallyComesFirstAndADayAwayLoses) {
  const SocialEventBotsConfig rules = ShippedRules();
  for (int difficulty = 0; difficulty <= rules.MaxDifficulty(); ++difficulty) {
    const Outcome steady = SteadyPlayer(rules, difficulty);
    const double away = LostAfterADayAway(rules, difficulty);
    std::printf("difficulty %d: steady player first %.1f%%, rewarded %.1f%%, lost %.1f%%; a day away lost %.1f%%\n",
                difficulty, 100 * steady.first, 100 * steady.rewarded, 100 * steady.lost, 100 * away);
    EXPECT_GT(steady.first, 0.5) << difficulty;
    EXPECT_GT(away, 0.9) << difficulty;
  }
}

}  // namespace
}  // namespace brim
