/*
 * Runs coroutines on a host component and checks the frame in which each wait ends, and what ends
 * a routine early. Note appends a word and the current frame number to one trace, so a single
 * string comparison covers both order and timing. Start wraps a lambda in Hold, while After is a
 * ready-made routine that waits and then notes its word.
 */
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

class RoutineTest : public EngineTest {
 protected:
  // Notes a word with the frame it was reached in.
  void Note(std::string_view word) { trace_ += fmt::format("{}{} ", word, Clock::Instance().frame()); }

  Routine After(float seconds, std::string word) {
    co_await Seconds(seconds);
    Note(word);
  }
  // The closure is a parameter, so it lives in the routine's frame.
  static Routine Hold(std::function<Routine()> body) { co_await body(); }
  RoutineHandle Start(std::function<Routine()> body) { return host_.StartRoutine(Hold(std::move(body))); }

  Component& host_ = root().AddChild().Add<Component>();
  std::string trace_;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  Start([&]() -> Routine {
    Note("first");
    co_await NextFrame();
    Note("next");
    co_await EndOfFrame();
    Note("end");
    co_await EndOfFrame();
    Note("end");
    co_await After(0.1f, "nested");
    co_await tween::Scale(host_.node(), 2, 0.1f);
    Note("tween");
    co_await Until([] { return true; });
    co_await Tween();
    co_await RoutineHandle();
    co_await Routine();
    Note("empty");
    co_await host_.StartRoutine(After(0, "other"));
    Note("follower");
  });
  // The body runs up to its first wait inside StartRoutine, before any frame is stepped.
  EXPECT_EQ(trace_, "first0 ");
  Step(30);
  // The 0.1 s waits take six frames here, 2 to 8 and 8 to 14. A condition already true and the
  // empty tween, handle and routine cost no frame, so "empty" shares frame 14. A wait of 0 s still
  // ends in the next frame, and its follower resumes in that same frame.
  EXPECT_EQ(trace_, "first0 next1 end1 end2 nested8 tween14 empty14 other15 follower15 ");
}

TEST_F(RoutineTest, GameTimeIsClampedAndScaledButRealTimeIsNot) {
  host_.StartRoutine(After(0.15f, "game"));
  Start([&]() -> Routine {
    co_await RealSeconds(6);
    Note("real");
  });
  // One clamped step falls short of 0.15 s and two reach it. The step at speed 0 adds no game
  // time, so "game" comes in frame 3, while real time passes 6 s in frame 2.
  engine_->Step(5);
  Clock::Instance().SetSpeed(0);
  engine_->Step(5);
  Clock::Instance().SetSpeed(1);
  engine_->Step(5);
  EXPECT_EQ(trace_, "real2 game3 ");
}

TEST_F(RoutineTest, OneStoppedFromInsideRunsOnToItsNextWait) {
  RoutineHandle handle;
  const auto inner = [&]() -> Routine {
    co_await NextFrame();
    // Lives in the coroutine's frame, and is read after the stops and the host's destruction: the
    // frame must not be freed while its code is still running.
    const std::string local(100, 'x');
    handle.Stop();
    handle.Stop();
    host_.node().Destroy();
    Note(local.substr(0, 1));
    // The condition is already true, yet a stopped routine ends at this wait and does not go on.
    co_await Until([] { return true; });
    Note("never");
  };
  handle = Start([&]() -> Routine {
    co_await inner();
    Note("never");
  });
  Step(3);
  EXPECT_EQ(trace_, "x1 ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotTweens) {
  host_.StartRoutine(After(0.1f, "routine"));
  tween::DelayedCall(host_, 0.1f, [&] { Note("tween"); });
  // Switching the node back on does not revive the routine; the delayed call keeps its original
  // time and fires in frame 6.
  host_.node().SetActive(false).SetActive(true);
  RunFor(1);
  EXPECT_EQ(trace_, "tween6 ");
}

TEST_F(RoutineTest, AFailureEndsThatRoutineAlone) {
  const auto failing = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken");
  };
  Start([&]() -> Routine {
    co_await failing();
    // The exception leaves the nested routine and ends the one awaiting it too, with a single
    // logged error.
    Note("never");
  });
  host_.StartRoutine(After(0, "bystander"));
  Step(2);
  EXPECT_EQ(trace_, "bystander1 ");
  EXPECT_EQ(log_.TakeErrors("broken"), 1);
}

}  // namespace
}  // namespace brim
