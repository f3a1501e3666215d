/*
 * Checks how an Animator moves a node through timed keys, fires events and passes from one state
 * to the next. Each test adds states to the animator on the fixture's node, plays one, lets time
 * run and then reads the node's pose or the names gathered in heard_.
 */
#include "platform/animation/animator.h"

#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public EngineTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { heard_.push_back(what); };
  }

  Node& node_ = root().AddChild("Toy");
  Animator& animator_ = node_.Add<Animator>();
  std::vector<std::string> heard_;
};

TEST_F(AnimatorTest, FollowsItsKeysAndThenTheNextState) {
  animator_.AddState("Root").Scale(node_, {{0, 3}});
  animator_.AddState("Slide", 1).Position(node_, {{0.2f, {1, 0, 0}}, {0.8f, {7, 0, 0}, Ease::Linear}}).Then("Root");
  animator_.stopped.Add([&](std::string_view name) { heard_.emplace_back(name); });

  animator_.Play("Slide");
  EXPECT_EQ(node_.position().x, 1);
  Step(30);
  // Thirty steps make half a second, so the linear key stands at 1 + 6 * (0.5 - 0.2) / 0.6 = 4.
  EXPECT_NEAR(node_.position().x, 4, 1e-3);

  animator_.SetSpeed(0);
  Step(100);
  EXPECT_NEAR(node_.position().x, 4, 1e-3);

  animator_.SetSpeed(2);
  // At double speed 20 steps add two thirds of a second to the half already played. That passes
  // the length of 1, so Root takes over within this run.
  Step(20);
  EXPECT_EQ(node_.position().x, 7);
  EXPECT_EQ(node_.scale().x, 3);
  EXPECT_THAT(heard_, ElementsAre("Slide", "Root"));
}

TEST_F(AnimatorTest, AFrameThatJumpsOverEventsFiresThemAllInOrder) {
  animator_.AddState("Sweep", 0.04f).Looping().Event(0.03f, Note("late")).Event(0, Note("first"));
  animator_.Play("Sweep");
  EXPECT_THAT(heard_, IsEmpty());
  engine_->Step(0.1);
  // A pass lasts 0.04, so one step of 0.1 crosses 0, 0.03, 0.04, 0.07 and 0.08; the next "late"
  // would be due at 0.11.
  EXPECT_THAT(heard_, ElementsAre("first", "late", "first", "late", "first"));
}

TEST_F(AnimatorTest, AnEventThatEndsThePassSilencesTheRest) {
  animator_.AddState("Root");
  // Destroy has to come last, as it takes away the node whose animator the other rounds use.
  const Action enders[] = {[&] { animator_.Play("Root"); }, [&] { animator_.Stop(); }, [&] { node_.Destroy(); }};
  for (int i = 0; i < 3; ++i) {
    animator_.AddState(std::to_string(i), 0.05f).Event(0.01f, enders[i]).Event(0.02f, Note("too late"));
    animator_.Play(std::to_string(i));
    engine_->Step(0.1);
  }
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(AnimatorTest, TheDefaultStateBeginsAnewOnEveryEnable) {
  animator_.AddState("Root").Scale(node_, {{0, 1}});
  animator_.AddState("Hit", 1).Scale(node_, {{0, 2}}).Event(0.5f, Note("hit"));
  animator_.SetDefaultState("Root");
  animator_.Play("Hit");
  node_.SetActive(false).SetActive(true);
  // Runs past 0.5, where Hit would have been heard had it gone on.
  RunFor(1);
  EXPECT_EQ(node_.scale().x, 1);
  EXPECT_THAT(heard_, IsEmpty());

  animator_.Play("Missing");
  EXPECT_EQ(log_.TakeErrors("Missing"), 1);
}

}  // namespace
}  // namespace brim
