/*
 * Checks the tweens by what they do to nodes and by the order in which their callbacks are heard.
 * Creating a tween changes nothing at once; the engine's steps carry it forward. The callbacks add
 * letters to one shared string, so a single comparison covers both which of them ran and when.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_player.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

class TweenTest : public EngineTest {
 protected:
  Action Note(char letter) {
    return [this, letter] { trace_ += letter; };
  }
  Tween Slide(float to, float seconds) { return tween::MoveLocalX(node_, to, seconds).SetEase(Ease::Linear); }
  float x() const { return node_.position().x; }

  Node& node_ = root().AddChild();
  std::string trace_;
};

TEST_F(TweenTest, NothingHappensInsideTheCallAndADelayedTweenReadsItsStartLate) {
  tween::Scale(node_, 3, 0).OnStart(Note('s')).OnComplete(Note('c'));
  tween::MoveLocalX(node_, 10, 1).SetDelay(0.5f);
  EXPECT_EQ(trace_, "");
  Step();
  EXPECT_EQ(trace_, "sc");
  EXPECT_EQ(node_.scale(), Vec3(3));
  node_.SetPosition(6, 0);
  Step(59);
  // The start is read after the delay, as 6, so the place is 6 + 0.75 * 4 = 9. A start read at
  // creation would give 7.5.
  EXPECT_NEAR(x(), 9, 1e-3);  // Three quarters of the way at half time: quad-out.
}

TEST_F(TweenTest, ALongFrameFiresCallbacksInTheOrderOfShortOnes) {
  // On the sequence's own time a falls at 0, b at 0.01, c at 0.02 + 0.01, d and e at 0.05 and f at
  // 0.09. The 0.1 frame crosses all of them in one step.
  for (const double frame : {0.001, 0.1}) {
    const Tween inner = tween::Sequence(node_).AppendInterval(0.01f).AppendCallback(Note('c')).SetDelay(0.02f);
    tween::Sequence(node_)
        .Append(Slide(1, 0.05f).OnStart(Note('a')).OnComplete(Note('d')))
        .Join(inner)
        .InsertCallback(0.01f, Note('b'))
        .Append(Slide(2, 0.04f).OnStart(Note('e')))
        .OnComplete(Note('f'));
    for (double time = 0; time < 0.1; time += frame) engine_->Step(frame);
    EXPECT_EQ(std::exchange(trace_, ""), "abcdef") << frame;
    EXPECT_EQ(x(), 2);
  }
}

TEST_F(TweenTest, SequencesLoopByRestartingAndByYoyo) {
  struct Case {
    Loop loop;
    float early_in_second_pass;
    float at_end;
    const char* heard;
  };
  // At 2.5 seconds a restarted pass is halfway from 0 to 1, while a yoyo is halfway back from 5 to
  // 1. The callback is silent on the way back, so the yoyo is heard once.
  for (const Case& c : {Case{Loop::Restart, 0.5f, 5, "mm"}, Case{Loop::Yoyo, 3, 0, "m"}}) {
    node_.SetPosition(0, 0);
    tween::Sequence(node_).Append(Slide(1, 1)).AppendCallback(Note('m')).Append(Slide(5, 1)).SetLoops(2, c.loop);
    RunFor(2.5);
    EXPECT_NEAR(x(), c.early_in_second_pass, 1e-3);
    RunFor(2);
    EXPECT_EQ(x(), c.at_end);
    EXPECT_EQ(std::exchange(trace_, ""), c.heard);
  }
}

TEST_F(TweenTest, IdsNeverCollideAndAKillMayComplete) {
  const int number = static_cast<int>(node_.instance_id());
  const std::string text = std::to_string(number);
  Slide(4, 1).SetId(node_).OnComplete(Note('c')).OnKill(Note('k'));
  // These share the node's number, its digits as text or the node itself, and still none of them
  // matches the id that was set.
  for (const TweenId& other : {TweenId(number), TweenId(text.c_str()), TweenId(node_, 0), TweenId()})
    tween::Kill(other);
  EXPECT_TRUE(tween::IsRunning(node_));
  // Killing with completion moves the node to its end value and calls OnComplete before OnKill.
  tween::Kill(node_, true);
  EXPECT_EQ(x(), 4);
  EXPECT_FALSE(tween::IsRunning(node_));

  Slide(9, 1).OnComplete(Note('!'));
  tween::KillAllOf(node_);
  RunFor(2);
  EXPECT_EQ(x(), 4);
  EXPECT_EQ(trace_, "ck");
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneIsDroppedAndItsSequenceCarriesOn) {
  Node& doomed = root().AddChild();
  tween::Scale(doomed, 2, 1).SetLoops(kForever).OnKill(Note('!'));
  tween::Sequence(node_).Append(tween::Scale(doomed, 0, 1).OnComplete(Note('!'))).OnComplete(Note('c'));
  Step();
  doomed.Destroy();
  // The sequence keeps the dropped tween's second and then completes. Neither callback of the lost
  // target's tweens is heard.
  RunFor(1);
  EXPECT_EQ(trace_, "c");
  EXPECT_EQ(TweenPlayer::Instance().Count(), 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  const Tween sequence = tween::Sequence(node_);
  sequence.AppendCallback([sequence] { sequence.Kill(); }).AppendCallback(Note('!')).OnComplete(Note('!'));
  Step(2);
  EXPECT_EQ(trace_, "");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameClockStandsStill) {
  Node& real = root().AddChild();
  tween::MoveLocalX(real, 1, 0.5f).SetRealTime();
  Slide(1, 0.5f);
  Clock::Instance().SetSpeed(0);
  RunFor(1);
  EXPECT_EQ(real.position().x, 1);
  EXPECT_EQ(x(), 0);
  Clock::Instance().SetSpeed(1);
  RunFor(1);
  EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, MotionsPassThroughTheRightPlacesAndEndExactly) {
  Node& shortest = root().AddChild();
  Node& beyond = root().AddChild();
  tween::JumpLocal(node_, {2, 0, 0}, 3, 1);
  tween::PunchScale(node_, Vec3(0.5f), 1);
  tween::RotateLocal(shortest, {0, 0, 340}, 1).SetEase(Ease::Linear);
  tween::RotateLocal(beyond, {0, 0, 360}, 1, Turn::Beyond360).SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(node_.position().y, 3, 1e-3);
  EXPECT_NE(node_.scale(), Vec3(1));
  // The short way from 0 to 340 is 20 degrees backward, so its middle is -10, read as 350.
  EXPECT_NEAR(ToEuler(shortest.rotation()).z, 350, 0.01);
  EXPECT_NEAR(ToEuler(beyond.rotation()).z, 180, 0.01);
  RunFor(0.5);
  EXPECT_EQ(node_.position(), Vec3(2, 0, 0));
  EXPECT_EQ(node_.scale(), Vec3(1));
}

}  // namespace
}  // namespace brim
