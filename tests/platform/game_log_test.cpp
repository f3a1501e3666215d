/*
 * Checks the log's file, what reaches the terminal, and what becomes of the previous run's file.
 * The tests open a GameLog in an inner scope, write through the free functions such as LogInfo,
 * and read the file once the scope has closed the log. The fixture supplies a new folder, the path
 * of game.log in it and a Terminal to print on.
 */
#include "platform/desktop/game_log.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tools/driver/temporary_folder.h"

namespace brim {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A file that cannot be opened reads as an empty text, so a missing file and an empty one look the
// same here.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The stream is a temporary, so it is closed and the text written out
// by the end of the statement.
void Put(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// What the log prints on its terminal, which is a file here.
class Terminal {
 public:
  std::FILE* get() const { return file_.get(); }
  // Returns everything printed since the terminal was made, not just what is new, because it
  // rewinds to the start each time. The flush comes first so that buffered output is in the file.
  std::string Text() const {
    std::fflush(get());
    std::rewind(get());
    std::string text;
    // An int, because EOF must stay distinct from the byte 0xff.
    for (int c; (c = std::fgetc(get())) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  // A tmpfile has no name to clean up and is gone once closed.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{std::tmpfile(), &std::fclose};
};

class GameLogTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  // Built from folder_, which must therefore be declared before it.
  fs::path file_ = folder_.path() / "game.log";
  Terminal terminal_;
};

TEST_F(GameLogTest, WritesEveryLineToTheFileAndOnlyWarningsAndErrorsToTheTerminalUnlessVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    // A new terminal for each pass, so that what the quiet pass printed cannot satisfy the verbose
    // one.
    const Terminal terminal;
    {
      const GameLog log(file_, verbose, terminal.get());
      LogInfo("[Lives] refilled {}", 5);
      LogWarning("a window without focus");
      LogError("a missing picture, check logic");
    }
    const std::string written = Read(file_);
    EXPECT_THAT(written, HasSubstr(" [Lives] refilled 5\n"));
    EXPECT_THAT(written, HasSubstr(" warning: a window without focus\n"));
    EXPECT_THAT(written, HasSubstr(" error: a missing picture, check logic\n"));
    const std::string printed = terminal.Text();
    // The error must follow the warning directly, which also shows that terminal lines do not
    // begin with a time as the file's do.
    EXPECT_THAT(printed, HasSubstr("warning: a window without focus\nerror: a missing picture, check logic\n"));
    // The line must be there when verbose and absent when not; one comparison checks both ways.
    EXPECT_EQ(printed.find("[Lives] refilled 5\n") != std::string::npos, verbose) << printed;
  }
}

TEST_F(GameLogTest, KeepsThePreviousRunsFileBesideItsOwn) {
  Put(file_, "the last run\n");
  Put(folder_.path() / "game.log.1", "the run before\n");
  {
    const GameLog log(file_, false, terminal_.get());
    LogInfo("this run");
  }
  // The whole text is compared, so nothing of the run before the last may remain: one earlier run
  // is kept, not two.
  EXPECT_EQ(Read(folder_.path() / "game.log.1"), "the last run\n");
  EXPECT_THAT(Read(file_), HasSubstr("this run"));
  EXPECT_THAT(Read(file_), Not(HasSubstr("the last run")));
}

TEST_F(GameLogTest, DropsTheOlderHalfOfThisRunAtTheLimitAndKeepsTheNewestLines) {
  constexpr std::uintmax_t kLimit = 1000;
  Put(file_, "the last run\n");
  {
    const GameLog log(file_, false, terminal_.get(), kLimit);
    for (int line = 1; line <= 200; ++line) LogInfo("line {:03}", line);
  }
  const std::string written = Read(file_);
  EXPECT_LE(written.size(), kLimit);
  EXPECT_THAT(written, HasSubstr("older lines of this run were dropped"));
  EXPECT_THAT(written, HasSubstr(" line 200\n"));
  EXPECT_THAT(written, HasSubstr(" line 190\n"));
  EXPECT_THAT(written, Not(HasSubstr(" line 001\n")));
  // Whole lines only: after the note, each begins with its time.
  EXPECT_THAT(written.substr(written.find('\n') + 1, 10), ::testing::MatchesRegex(" *[0-9]+\\.[0-9]{3} .*"));
  // Dropping lines shortens this run's own file; it must not push them into the previous run's.
  EXPECT_EQ(Read(folder_.path() / "game.log.1"), "the last run\n");
  EXPECT_EQ(terminal_.Text(), "");
}

TEST_F(GameLogTest, WritesEveryLineFromEveryThread) {
  constexpr int kThreads = 4;
  constexpr int kLines = 500;
  {
    const GameLog log(file_, false, terminal_.get());
    // Declared after the log, so the threads are joined before the log is destroyed.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line) LogInfo("thread {} line {}", thread, line);
      });
    }
  }
  const std::string written = Read(file_);
  // 4 threads with 500 lines each make 2000 line ends; a lost line would change the count.
  EXPECT_EQ(std::ranges::count(written, '\n'), kThreads * kLines);
  EXPECT_THAT(written, HasSubstr("thread 3 line 499\n"));
}

TEST_F(GameLogTest, AFileThatCannotBeWrittenIsSaidOnceAndTheTerminalStillHearsWarnings) {
  // A plain file where the path needs a folder makes opening the log fail whatever rights the user
  // has.
  Put(folder_.path() / "not_a_folder", "");
  {
    const GameLog log(folder_.path() / "not_a_folder" / "game.log", false, terminal_.get());
    LogInfo("lost");
    LogWarning("still heard");
  }
  const std::string printed = terminal_.Text();
  EXPECT_THAT(printed, ::testing::StartsWith("warning: cannot write the log to "));
  EXPECT_THAT(printed, HasSubstr("\nwarning: still heard\n"));
  EXPECT_THAT(printed, Not(HasSubstr("lost")));
}

// A link, a second name of a file elsewhere, a pipe or a folder where the log or the last run's log belongs: the log is
// never written through a link and never waits, and this run's lines still reach a file of the folder's own.
TEST_F(GameLogTest, WritesItsOwnFileWhateverStandsInItsPlace) {
  const fs::path previous = folder_.path() / "game.log.1";
  struct Case {
    std::string_view what;
    std::function<void(const fs::path& outside)> make;
  };
  const Case cases[] = {
      {"a link to a file elsewhere, with a folder in the last run's place",
       [&](const fs::path& outside) {
         Put(outside, "someone else's");
         fs::create_symlink(outside, file_);
         // A file cannot be renamed over a folder, and one with something in it cannot be removed
         // in a single step either.
         fs::create_directory(previous);
         Put(previous / "inside", "inside");
       }},
      {"a link to nowhere", [&](const fs::path& outside) { fs::create_symlink(outside, file_); }},
      // The log of a failed start stays in its place and is begun again.
      {"a hard link to a file elsewhere that ends as a failed start does",
       [&](const fs::path& outside) {
         Put(outside, fmt::format("someone else's\n{}no display\n", GameLog::kFailedStart));
         fs::create_hard_link(outside, file_);
       }},
      {"a pipe", [&](const fs::path&) { ASSERT_EQ(mkfifo(file_.c_str(), 0644), 0); }},
      {"a pipe in the last run's place",
       [&](const fs::path&) {
         Put(file_, "the last run\n");
         // Opening a pipe normally waits until its other end is opened, and nobody does so here: a
         // log that opened it plainly would hang the test.
         ASSERT_EQ(mkfifo(previous.c_str(), 0644), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryFolder elsewhere;
    const fs::path outside = elsewhere.path() / "target";
    c.make(outside);
    // This follows no link but looks at the target itself. For the link to nowhere it is false and
    // must stay false, since writing through the link would create the target.
    const bool had_outside = fs::exists(outside);
    const std::string outside_text = had_outside ? Read(outside) : "";
    {
      const GameLog log(file_, false, terminal_.get());
      LogInfo("this run");
    }
    EXPECT_THAT(Read(file_), HasSubstr("this run"));
    // The status of the name itself is asked for, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
    EXPECT_EQ(fs::exists(outside), had_outside);
    if (had_outside) {
      EXPECT_EQ(Read(outside), outside_text);
    }
    // The terminal is shared by all the cases and read from its start, so it must have stayed
    // silent through each one so far.
    EXPECT_EQ(terminal_.Text(), "");
    // Removes a link without touching its target, and a folder with its contents, so the next case
    // finds both places free.
    fs::remove_all(file_);
    fs::remove_all(previous);
  }
}

// A folder cannot be taken away as a link can: it is set aside as the data folder's files are, and says so.
TEST_F(GameLogTest, SetsAsideAFolderInItsPlaceAndKeepsThisRunsLines) {
  fs::create_directory(file_);
  Put(file_ / "inside", "inside");
  // The first name for a folder set aside is taken, so the next must be game.log.damaged-2 and
  // this file must survive.
  Put(folder_.path() / "game.log.damaged", "set aside before");
  {
    const GameLog log(file_, false, terminal_.get());
    LogInfo("this run");
  }
  EXPECT_THAT(Read(file_), HasSubstr("this run"));
  EXPECT_THAT(Read(file_), HasSubstr("game.log is not a file. It was set aside as game.log.damaged-2."));
  EXPECT_EQ(Read(folder_.path() / "game.log.damaged-2" / "inside"), "inside");
  EXPECT_EQ(Read(folder_.path() / "game.log.damaged"), "set aside before");
  EXPECT_EQ(terminal_.Text(), "error: game.log is not a file. It was set aside as game.log.damaged-2.\n");
}

// A start without a display fails before it plays: its reason is in its log, and a second such start replaces that
// log rather than the last one of a run that played.
TEST_F(GameLogTest, StartsThatFailKeepTheirReasonAndTheLastPlayedRunsLog) {
  {
    const GameLog log(file_, false, terminal_.get());
    LogInfo("a run that played");
  }
  // The first failed start moves the played run's log to game.log.1. The second finds a log that
  // ends in a failed start and begins it again, leaving game.log.1 alone.
  for (const std::string_view reason : {"no display, once", "no display, twice"}) {
    GameLog log(file_, false, terminal_.get());
    LogInfo("looking for a display");
    log.RecordFailedStart(reason);
  }
  EXPECT_THAT(Read(folder_.path() / "game.log.1"), HasSubstr("a run that played"));
  EXPECT_THAT(Read(file_), HasSubstr("error: The game could not start: no display, twice\n"));
  EXPECT_THAT(Read(file_), Not(HasSubstr("once")));
  // The caller says it on the terminal.
  EXPECT_EQ(terminal_.Text(), "");

  {
    const GameLog log(file_, false, terminal_.get());
    LogInfo("the next run that played");
  }
  // A run that plays also replaces a failed start's log without keeping it, so the earlier played
  // run is still the previous one.
  EXPECT_THAT(Read(folder_.path() / "game.log.1"), HasSubstr("a run that played"));
  EXPECT_THAT(Read(file_), HasSubstr("the next run that played"));
}

}  // namespace
}  // namespace brim
