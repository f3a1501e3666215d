// Every way of earning or buying something, cut short by a kill at each frame from the press on, and by the game's
// death at each file replacement or removal from the press on. After a restart the player holds either what a whole,
// unhurried run leaves behind, or what came before the press, and then the reward can still be had; after a kill
// between frames, a grant that the running game already held must have reached the disk, and a store purchase that the
// store answered as paid must be whole, also when the start after the death dies in turn. Here a few moments of each
// path are tried; with BRIM_KILL_SWEEP=every, every one is, and each path prints how many kill moments it tried and how
// many lost something (scripts/monkey kills). BRIM_KILL_DEBUG=1 also prints what each kill left.
#include "tests/journeys/kill_sweep.h"

namespace brim {
namespace {

bool SweepsEveryMoment() {
  const char* every = std::getenv("BRIM_KILL_SWEEP");
  return every && std::string_view(every) == "every";
}

// The frames at which each path is cut short: all of them, or a few that fall on the moments that matter.
std::vector<int> KillFrames(int last) {
  std::set<int> frames;
  if (SweepsEveryMoment()) {
    for (int frame = 0; frame <= last; ++frame) frames.insert(frame);
  } else {
    // The press, its release, the chest's opening, and on through the reward.
    for (const int frame : {0, 1, 6, 21, last / 2, last}) frames.insert(std::min(frame, last));
  }
  return {frames.begin(), frames.end()};
}

// What the player held before the press and after a whole, unhurried run from it, with what the running game held as
// the press went in, and how often that run changed the disk.
struct Uninterrupted {
  Holdings before;
  Holdings live;
  Holdings done;
  int disk_changes = 0;
};

Uninterrupted PlayUninterrupted(KillSweep& sweep) {
  const RewardPath& path = sweep.GetParam();
  Uninterrupted run;
  sweep.Reach();
  run.before = sweep.Restarted();
  sweep.Reach();
  sweep.Press(1, run.live);
  sweep.RunFor(path.seconds + kSettleSeconds);
  run.disk_changes = sweep.DiskChanges();
  sweep.Quit();
  sweep.Start();
  sweep.RunFor(kSettleSeconds);
  run.done = sweep.Held();
  return run;
}

// Whole, and not to be had a second time; or untouched, with the reward still to be had. `may_be_untouched` says
// whether what came before the press may still stand for what the cut-short run held.
bool IsWholeOrUntouched(KillSweep& sweep, const Uninterrupted& run, const Holdings& held, bool may_be_untouched) {
  const RewardPath& path = sweep.GetParam();
  const bool claimable = path.still_claimable && path.still_claimable(sweep);
  const bool whole = held == run.done && !path.lasts_the_level && !claimable;
  const bool untouched = held == run.before && may_be_untouched && (!path.still_claimable || claimable);
  return whole || untouched;
}

void Report(std::string_view sweep, std::string_view path, int tried, const std::vector<int>& lost,
            std::string_view moments) {
  fmt::print("{}: {}: {} kill moments tried, {} lost{}\n", sweep, path, tried, lost.size(),
             lost.empty() ? "" : fmt::format(" ({} {})", moments, fmt::join(lost, ", ")));
}

TEST_P(KillSweep, NothingIsLostToAKill) {
  const RewardPath& path = GetParam();
  const Uninterrupted run = PlayUninterrupted(*this);
  if (!path.lasts_the_level) {
    ASSERT_NE(run.before, run.done) << "the path earns nothing";
  }

  int tried = 0;
  std::vector<int> lost;
  for (const int frame : KillFrames(Frames())) {
    Holdings live;
    Reach();
    Press(frame, live);
    const bool was_paid = WasAnsweredPaid();
    const Holdings held = Restarted();
    ++tried;
    if (std::getenv("BRIM_KILL_DEBUG")) fmt::print("frame {}: {}\n", frame, held.Text());
    EXPECT_GE(held.coins, 0) << "at frame " << frame;
    if (!IsWholeOrUntouched(*this, run, held, (path.trades || live == run.before) && !was_paid)) {
      lost.push_back(frame);
      ADD_FAILURE() << "a kill at frame " << frame << " after the press, when the game held " << live << ", left "
                    << held << "; before the press " << run.before << ", after it " << run.done;
    }
  }
  Report("kill sweep", path.name, tried, lost, "frames");
}

// A store purchase changes the disk about this often from the press on: its charge, the commit of its goods and its
// finish.
constexpr int kFewChanges = 10;

// The changes of the disk at which the game dies: all of them, when asked or when they are few, or the first few (the
// press's own commit), the middle and the last.
std::vector<int> DiskCuts(int changes) {
  std::set<int> cuts;
  if (SweepsEveryMoment() || changes <= kFewChanges) {
    for (int cut = 0; cut < changes; ++cut) cuts.insert(cut);
  } else {
    for (const int cut : {0, 1, 2, 3, changes / 2, changes - 1}) {
      if (cut >= 0 && cut < changes) cuts.insert(cut);
    }
  }
  return {cuts.begin(), cuts.end()};
}

TEST_P(KillSweep, NothingIsLostToADeathAtAnyFileReplacement) {
  const RewardPath& path = GetParam();
  const Uninterrupted run = PlayUninterrupted(*this);
  const int changes = run.disk_changes;
  ASSERT_TRUE(changes > 0 || path.lasts_the_level) << "the press writes nothing";

  int tried = 0;
  std::vector<int> lost;
  for (const int cut : DiskCuts(changes)) {
    Holdings live;
    CutDiskAt(cut);
    Reach();
    Press(1, live);
    RunFor(path.seconds + kSettleSeconds);
    CutDiskAt(std::nullopt);
    const bool was_paid = WasAnsweredPaid();
    const Holdings held = Restarted();
    ++tried;
    if (std::getenv("BRIM_KILL_DEBUG")) fmt::print("change {}: {}\n", cut, held.Text());
    EXPECT_GE(held.coins, 0) << "at change " << cut;
    if (!IsWholeOrUntouched(*this, run, held, /*may_be_untouched=*/!was_paid)) {
      lost.push_back(cut);
      ADD_FAILURE() << "a death at change " << cut << " of " << changes << " after the press left " << held
                    << "; before the press " << run.before << ", after it " << run.done;
    }
  }
  Report("kill sweep at the disk", path.name, tried, lost, "changes");
}

// The start that gives a store purchase cut short, or finishes one given before the kill, cut short in turn at each
// change of the disk: the purchase is still given exactly once. Only the deaths of the first run that leave the
// store's charge unfinished are tried, and of those, without BRIM_KILL_SWEEP=every, the first and the last.
TEST_P(KillSweep, APurchaseOutlivesADeathInTheStartThatGivesIt) {
  const RewardPath& path = GetParam();
  const Uninterrupted run = PlayUninterrupted(*this);
  if (!WasAnsweredPaid()) GTEST_SKIP() << "the path buys nothing in the store";

  std::vector<int> first_deaths;
  for (int cut = 0; cut < run.disk_changes; ++cut) first_deaths.push_back(cut);
  if (!SweepsEveryMoment()) first_deaths = {1, run.disk_changes - 1};
  int tried = 0;
  std::vector<int> lost;
  for (const int first : first_deaths) {
    const auto die_at = [&](std::optional<int> second, int* changes) {
      CutDiskAt(first);
      Reach();
      Holdings live;
      Press(1, live);
      RunFor(path.seconds + kSettleSeconds);
      CutDiskAt(std::nullopt);
      const bool was_paid = WasAnsweredPaid();
      return std::pair(RestartedTwice(second, changes), was_paid);
    };
    int restart_changes = 0;
    die_at(std::nullopt, &restart_changes);
    for (int second = 0; second < restart_changes; ++second) {
      const auto [held, was_paid] = die_at(second, nullptr);
      ++tried;
      if (!IsWholeOrUntouched(*this, run, held, /*may_be_untouched=*/!was_paid)) {
        lost.push_back(first * 100 + second);
        ADD_FAILURE() << "a death at change " << first << " after the press and at change " << second
                      << " of the next start left " << held << "; before the press " << run.before << ", after it "
                      << run.done;
      }
    }
  }
  Report("kill sweep of the start after", path.name, tried, lost, "changes (100 x first + second)");
}

INSTANTIATE_TEST_SUITE_P(EveryRewardPath, KillSweep, testing::ValuesIn(RewardPaths()),
                         [](const testing::TestParamInfo<RewardPath>& info) { return info.param.name; });

}  // namespace
}  // namespace brim
