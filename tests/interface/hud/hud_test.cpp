/*
 * Plays short levels and checks what the display around the board shows: goals, moves, warnings,
 * announcements and floating texts. A test opens a board written as text, throws stacks at it
 * through the simulated player, and runs frames until a text, a sound or a state appears. Many
 * tests are about timing, such as a counter that waits for its particles or a sequence that a
 * retry has to abandon. The fixture records the sounds played so that the tests can count them.
 */
#include "core/events/event_service.h"
#include "core/events/lives_events.h"
#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/settings_service.h"
#include "core/sound/sound_service.h"
#include "interface/framework/floating_texts/floating_text.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/hud/announcements/level_start_guidance.h"
#include "interface/hud/game_user_interface_manager.h"
#include "interface/hud/goals/ui_goal_panel.h"
#include "interface/hud/goals/ui_moves_panel.h"
#include "interface/hud/ui_tension_panel.h"
#include "level/effects/reward_particles.h"
#include "platform/animation/animator.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

// Cells are parted by spaces and rows by slashes. "0x4" is a stack of four coins of kind 0, and a
// dot is an empty cell.
constexpr std::string_view kRoomyBoard = "0x4 . . / . . . / . . .";

class HudTest : public LevelTest {
 protected:
  // These look the objects up at each call, so they stay usable after a test has opened another
  // level.
  static GameUserInterfaceManager& hud() { return *GameUserInterfaceManager::Instance(); }
  static const GoalPanelLayout& goals() { return hud().GetGoalPanel().layout(); }
  static UIMovesPanel& moves() { return goals().moves_panel; }
  static bool IsTense() { return hud().node().GetInChildren<UITensionPanel>()->IsPlaying(); }
  static bool TakesInput() { return InputService::Instance()->IsEnable(); }
  static int InUse(EPoolId pool) { return PoolService::Instance()->GetContainers().at(pool).active_count(); }

  void Listen() {
    // Sounds played before this call are not counted, so a test calls it just before the part it
    // is about.
    listening_ = SoundService::Instance()->played.Subscribe([this](const std::string& key) { sounds_.push_back(key); });
  }
  int Heard(std::string_view key) const { return static_cast<int>(std::ranges::count(sounds_, key)); }

  // Collects ten coins of kind 0 on the roomy board, and stops while their particles fly.
  void LaunchGoalParticles() {
    // Six in the hand and four on the board make the ten coins that are collected.
    Hold("0x6");
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(player_.Throw(1));
    RunUntil([] { return GoalParticleComponent::Counter() > 0; }, "a goal particle");
  }
  void AwaitGoalParticles() {
    RunUntil([] { return GoalParticleComponent::Counter() == 0; }, "the goal particles to land");
  }

 private:
  std::vector<std::string> sounds_;
  // Declared after the list of sounds, so the listening stops before the list is destroyed.
  Subscription listening_;
};

TEST_F(HudTest, AGoalCountsDownOnlyAsItsParticlesLand) {
  Open(kRoomyBoard, R"("LevelGoalData": {"0": 47, "1": 33})");
  Listen();
  LaunchGoalParticles();
  // The coins are already off the board, but the number waits for the particles to arrive.
  EXPECT_TRUE(Sees("47"));
  Settle();
  AwaitGoalParticles();
  EXPECT_TRUE(Sees("37"));
  EXPECT_TRUE(Sees("33"));
  // One sound for each of the ten coins, with 47 - 10 = 37 left. The goal of the other kind stays
  // at 33.
  EXPECT_EQ(Heard("GoalStep"), 10);

  LevelService::Instance()->Retry();
  Step();
  EXPECT_TRUE(Sees("47"));
  // A retry must replace the two goal entries, not add two more to them.
  EXPECT_EQ(goals().goals_parent.children().size(), 2);
}

TEST_F(HudTest, TheRainbowBarEndsInDoneAndMakesTheCardTallBesideOtherGoals) {
  Open(kRoomyBoard, R"("RainbowCoinCounter": 10)");
  EXPECT_EQ(goals().card.outline.node().Size().y, 225);
  // With no other goal the row of goals is hidden and the card stays low.
  EXPECT_FALSE(goals().goals_parent.active_self());

  Open(kRoomyBoard, R"("RainbowCoinCounter": 10, "LevelGoalData": {"1": 30})");
  EXPECT_EQ(goals().card.outline.node().Size().y, 375);
  EXPECT_TRUE(Sees("0/10"));
  LaunchGoalParticles();
  // Waits for either text, so a bar that stopped at "10/10" would be caught by the line below
  // instead of running out of time.
  RunUntil([this] { return Sees("DONE") || Sees("10/10"); }, "the bar to fill");
  EXPECT_TRUE(Sees("DONE"));
}

TEST_F(HudTest, TheMovesPulseFromFiveDownUntilMoreAreGranted) {
  Open(kRoomyBoard, R"("Moves": 6)");
  EXPECT_FALSE(moves().IsTensionAnimationPlaying());
  // The throw costs one move, which takes the count from 6 to 5, where the pulse begins.
  Throw(2, "1");
  EXPECT_EQ(moves().text(), "5");
  EXPECT_TRUE(moves().IsTensionAnimationPlaying());
  events::Publish(LivesKeepPlayingGrantMoreMovesEvent{1});
  EXPECT_FALSE(moves().IsTensionAnimationPlaying());

  // The pulse must also begin on opening a level, without a throw to set it off.
  Open(kRoomyBoard, R"("Moves": 5)");
  EXPECT_TRUE(moves().IsTensionAnimationPlaying());
}

TEST_F(HudTest, ALevelWithoutAMoveLimitNeverPulses) {
  Open(kRoomyBoard);
  // A grant of moves must not turn an unlimited level into one with a count.
  events::Publish(LivesKeepPlayingGrantMoreMovesEvent{3});
  EXPECT_EQ(moves().text(), "");
  EXPECT_FALSE(moves().IsTensionAnimationPlaying());
}

TEST_F(HudTest, TheEdgesGlowWhileThreeCellsOrFewerCanBeReached) {
  // Five cells are open. The first throw leaves four, and the second leaves three, which starts
  // the glow. The last adds nine coins of kind 1 to the one lying there, and those ten are
  // collected, so a cell is free again and the glow stops.
  Open(". . / . . / . -");
  Throw(0, "1");
  EXPECT_FALSE(IsTense());
  Throw(1, "2");
  EXPECT_TRUE(IsTense());
  Throw(0, "1x9");
  EXPECT_FALSE(IsTense()) << Board();
}

TEST_F(HudTest, ADropOnTheCancelAreaCostsNoMoveAndLeavesTheAimWorking) {
  Open(kRoomyBoard, R"("Moves": 9)");
  Listen();
  const Vec2 area(0, -850);
  // With no stack being aimed, a touch on this spot is not a cancel and makes no sound.
  Press(area);
  Release();
  EXPECT_EQ(Heard("CancelArea"), 0);

  player_.Aim(2);
  RunFor(0.3);
  // The finger is still down from the aim, so this drags the stack onto the area.
  Move(area, 0.1);
  EXPECT_EQ(Heard("CancelArea"), 1);
  Release();
  RunFor(0.5);
  EXPECT_EQ(moves().text(), "9");
  EXPECT_FALSE(Sees("cancel"));

  // The next throw must work and be charged, taking the count from 9 to 8.
  Throw(2);
  EXPECT_EQ(moves().text(), "8");
}

// While the area fades out after a throw, the power-up bar fades back in under it: its words must not linger there.
TEST_F(HudTest, TheCancelAreasWordsLeaveAsTheStackIsLetGo) {
  Open(kRoomyBoard, R"("Moves": 9)");
  // The stack is thrown in the first round and cancelled in the second. Only the throw costs a
  // move, so 9 ends at 8.
  for (const bool is_thrown : {true, false}) {
    player_.Aim(2);
    RunFor(0.3);
    EXPECT_TRUE(Sees("Drop here to cancel"));
    if (!is_thrown) Move({0, -850}, 0.1);
    Release();
    // Long enough for the words to go but not for the area to fade, which the alpha below
    // confirms.
    RunFor(0.05);
    EXPECT_FALSE(Sees("Drop here to cancel"));
    EXPECT_GT(Scene::Instance().root().Find("CancelArea")->Get<CanvasGroup>()->alpha(), 0) << "the area fades";
    RunFor(1);
  }
  EXPECT_EQ(moves().text(), "8");
}

TEST_F(HudTest, AWinWaitsForTheParticlesAndThenASecondAndAHalf) {
  // The goal equals the ten coins that are launched, so this single throw wins the level.
  Open(kRoomyBoard, R"("LevelGoalData": {"0": 10})");
  Listen();
  LaunchGoalParticles();
  RunUntil([] { return State() == "Win"; }, "the win");
  EXPECT_EQ(Heard("Win"), 1);
  AwaitGoalParticles();
  // Counted from the last landing: after 1.4 seconds the goals still show, and after 1.6 they are
  // gone.
  RunFor(1.4);
  EXPECT_TRUE(hud().GetGoalPanel().GetState());
  RunFor(0.2);
  EXPECT_FALSE(hud().GetGoalPanel().GetState());
}

TEST_F(HudTest, ARetryAbandonsAFailSequenceThatIsStillWaiting) {
  Open(kRoomyBoard);
  Listen();
  // The fail sequence waits before it plays its sound, and the retry comes 0.1 seconds into that
  // wait.
  manager().FailDebug();
  RunFor(0.1);
  LevelService::Instance()->Retry();
  RunFor(2);
  EXPECT_EQ(Heard("Lose"), 0);
  EXPECT_FALSE(OverlayUIManager::Instance()->HasAnyOverlayUIVisible());

  // The same state left alone does play the sound. It is set without a reason, so the panel and
  // the keep-playing setup each log an error, and both are taken here.
  manager().UpdateGameState(EGameState::Fail);
  RunFor(0.5);
  EXPECT_EQ(Heard("Lose"), 1);
  EXPECT_EQ(log_.TakeErrors("OpenLosePanel fail reason is Unknown, check logic"), 1);
  EXPECT_EQ(log_.TakeErrors("keep playing setup with fail reason Unknown"), 1);
}

TEST_F(HudTest, AnnouncementsFollowOneAnotherAndHoldTheBoardMeanwhile) {
  Open(kRoomyBoard, R"("Type": "VeryHard")");
  WaitForText("VERY\nHARD LEVEL");
  // A retry in the middle of an announcement must not leave the input locked twice.
  auto& flow = const_cast<FlowBlueprint&>(SettingsService::Instance()->GetFlowBlueprint());
  flow.feature_blueprints = {{.icon = Sprite("goals/wood"), .title = "Crates"}};
  // Comes while the first announcement is still up and holding the input.
  LevelService::Instance()->Retry();
  WaitForText("Crates");
  RunFor(3);
  EXPECT_FALSE(TakesInput());
  Tap("Continue");
  // One tap must be enough. A lock left over from the interrupted announcement would keep the
  // input off, and this wait would run out.
  RunUntil(TakesInput, "the input");

  Listen();
  LevelService::Instance()->Retry();
  // Early enough that the level's own announcement is still showing and the feature's has not
  // begun.
  RunFor(1.5);
  EXPECT_TRUE(Sees("HARD LEVEL"));
  EXPECT_FALSE(Sees("Crates"));
  WaitForText("Crates");
  EXPECT_EQ(Heard("VeryHardLevelAnnounce"), 1);
  EXPECT_EQ(Heard("FeatureAnnounce"), 1);
}

// Highlights that last until they are let go.
class HeldGuidance final : public ILevelStartGuidance {
 public:
  bool HasHighlights() const override { return true; }
  // A coroutine: it notes that it has started and then gives way each frame until the test sets
  // let_go, which keeps the level start waiting.
  Routine RunHighlights() override {
    trace += "highlights ";
    co_await Until([this] { return let_go; });
  }
  void TryExecuteTutorial() override { trace += "tutorial"; }

  std::string trace;
  bool let_go = false;
};

TEST_F(HudTest, GuidanceFollowsTheAnnouncementsAndTheBoardWaitsForItsTutorial) {
  Open(kRoomyBoard, R"("Type": "Hard")");
  HeldGuidance guidance;
  // The connection holds a pointer to this local object, so it has to be undone before the test
  // ends.
  ILevelStartGuidance::Connect(&guidance);
  // The level was opened without guidance, so the retry is the first start to use it.
  LevelService::Instance()->Retry();
  WaitForText("HARD LEVEL");
  EXPECT_EQ(guidance.trace, "");
  RunUntil([&] { return !guidance.trace.empty(); }, "the highlights");
  EXPECT_FALSE(Sees("HARD LEVEL"));
  RunFor(2);
  EXPECT_FALSE(TakesInput());
  // After two seconds the tutorial has still not been tried, because the highlights have not
  // ended.
  EXPECT_EQ(guidance.trace, "highlights ");
  // The highlights show the goals themselves.
  EXPECT_NE(goals().animator.state(), GoalPanelLayout::ANIMATOR_REVEAL);
  guidance.let_go = true;
  RunUntil(TakesInput, "the input");
  EXPECT_EQ(guidance.trace, "highlights tutorial");
  ILevelStartGuidance::Connect(nullptr);
}

TEST_F(HudTest, TheBonusAnnouncementWaitsForThePlayer) {
  Open(kRoomyBoard, R"("Type": "Bonus")");
  // Unlike the hard level's announcement, this one does not pass with time: after five seconds the
  // board is still locked.
  RunFor(5);
  EXPECT_FALSE(TakesInput());
  Tap("Continue");
  RunUntil(TakesInput, "the input");

  // Listening begins after the first showing, so the single sound counted below belongs to the
  // retry.
  Listen();
  LevelService::Instance()->Retry();
  WaitForText("BONUS LEVEL");
  EXPECT_EQ(Heard("BonusLevelAnnounce"), 1);
}

TEST_F(HudTest, AChainOfMergesShowsItsCombo) {
  // The stack lands between two of its own kind, so two merges follow each other.
  Open("0x2 . 0x2 / . . . / . . .");
  Hold("0x2");
  ASSERT_TRUE(player_.Throw(1));
  WaitForText("x2 COMBO");
}

// Each combo text of a chain rises from the middle; the one before it fades where it is instead of lying under it.
TEST_F(HudTest, ACombosTextMakesWayForTheNextOne) {
  Open(kRoomyBoard);
  auto take = [] {
    return &PoolService::Instance()->Spawn<ComboFloatingTextComponent>(EPoolId::ComboFloatingText,
                                                                       FloatingTextsParent());
  };
  ComboFloatingTextComponent* first = take();
  first->Play("x2 COMBO", 1);
  // The first text is still on its way up when the second one is taken.
  RunFor(0.3);
  const Vec3 first_at = first->node().position();
  ComboFloatingTextComponent* second = take();
  second->Play("x3 COMBO", 2);
  RunFor(0.2);
  // It is invisible 0.2 seconds after its successor appeared, while that one shows in full.
  EXPECT_EQ(first->main_text().alpha(), 0);
  EXPECT_EQ(second->main_text().alpha(), 1);
  EXPECT_GT(first->node().position().y, first_at.y) << "the first goes on rising where it was";
  EXPECT_EQ(first->node().position().x, first_at.x);

  // Back from its pool, a text shows fully again.
  PoolService::Instance()->Recycle(EPoolId::ComboFloatingText);
  // The text before it went back faded out, so its alpha has to be reset when it is taken again.
  ComboFloatingTextComponent* again = take();
  again->Play("x2 COMBO", 1);
  RunFor(0.2);
  EXPECT_EQ(again->main_text().alpha(), 1);
}

// It pops up where the collected coins set off for the goals, and would show among them: it waits until they have left.
TEST_F(HudTest, AnEarnedCoinsTextWaitsForItsCoinsToSetOff) {
  Open(kRoomyBoard, R"("LevelGoalData": {"0": 47})");
  LaunchGoalParticles();
  int frames = 0;
  // The comma counts a frame at each check and then gives the answer to the question that follows.
  RunUntil([&] { return ++frames, Sees("+10"); }, "the earned coins");
  // Counted from the first particle in flight: between half a second and a second must pass.
  EXPECT_GE(frames, 30) << "shown after " << frames << " frames";
  EXPECT_LE(frames, 60);
}

// An earned-coins text from the far row ends its rise under the level display, not on its moves and goals.
TEST_F(HudTest, AnEarnedCoinsTextStaysUnderTheLevelDisplay) {
  Open(kRoomyBoard);
  const Node& card = goals().card.outline.node();
  const Node& parent = FloatingTextsParent();
  // The card's lower edge goes from its own space to the world's and then to that of the texts'
  // parent, where it can be compared with their positions.
  const float display_bottom = parent.ToLocal(card.ToWorld({0, card.LocalRect().min.y, 0})).y;
  // The starts are 100 above the edge, 100 below it and 900 below it. The first two would rise
  // over the display if they were not held back.
  for (const float start : {display_bottom + 100, display_bottom - 100, display_bottom - 900}) {
    ShowFloatingText("+13", {0, start});
    RunFor(2);
    const Node& text = *parent.children().back();
    // The position is the text's middle, so half its height is added to get its upper edge.
    const float top = text.position().y + text.Get<Text>()->PreferredSize().y / 2;
    EXPECT_LT(top, display_bottom) << start;
    // True of the lowest start alone: it ends 650 below the edge after its rise of 250, too far
    // down to be held back.
    if (start < display_bottom - 600) {
      EXPECT_NEAR(text.position().y, start + 250, 1) << "a low text rises in full";
    }
  }
}

TEST_F(HudTest, AFloatingTextTakenAgainIsNotCutShortByItsFirstUse) {
  Open(kRoomyBoard);
  ShowFloatingText("first", {0, 0});
  RunFor(2);
  // Hands the first text back by force, so that the second call can take the same object again.
  PoolService::Instance()->Recycle(EPoolId::ScreenFloatingText);
  ShowFloatingText("second", {0, 0});
  // Anything still timed from the first use would strike within this span and remove the second
  // text too early.
  RunFor(1.1);
  EXPECT_TRUE(Sees("second"));
  RunFor(2);
  // By its own time, 3.1 seconds after it was shown, the second text has returned to the pool.
  EXPECT_EQ(InUse(EPoolId::ScreenFloatingText), 0);
}

}  // namespace
}  // namespace brim
