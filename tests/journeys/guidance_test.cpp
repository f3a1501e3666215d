// Guidance as a player meets it: highlights after the announcements, then the tutorial, which the holder obeys.
#include <fstream>

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/tutorial_events.h"
#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/highlight_manager.h"
#include "interface/guidance/tutorial_service.h"
#include "interface/guidance/ui_advance_highlight_panel.h"
#include "interface/guidance/ui_simple_highlight_panel.h"
#include "interface/guidance/ui_tutorial_rv_panel.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

// The filled cell holds two of kind 0 and each level's goal is ten of them, so a throw of 0x8 onto
// lane 0 wins.
constexpr std::string_view kBoard = R"(["0x2 . .", ". . ."])";

// Each test writes its lists first, calls Begin to enter level 2, and then watches the panels, the
// pointers and the two counters. Lists written after Begin may come too late to be read.
class GuidanceJourney : public LevelTest {
 protected:
  // A flow of its own: three small levels; the shuffle unlocks on the first, and nothing is announced on the second.
  GuidanceJourney() {
    // The tests overwrite blueprints, so they work on a copy of the assets. The configuration must
    // point to it before the game starts.
    std::filesystem::copy(config().assets_folder, assets_.path(), std::filesystem::copy_options::recursive);
    config().assets_folder = assets_.path();
    // The lists that came with the assets are emptied, so a test meets only the guidance it writes
    // itself.
    for (const char* list : {"features", "highlights", "tutorials"}) Write(fmt::format("flows/main/{}", list), "[]");
    Write("flows/main/levels", R"(["1", "2", "3"])");
    for (int level = 1; level <= 3; ++level) {
      Write(fmt::format("levels/{}", level), fmt::format(R"({{"Board": {}, "LevelGoalData": {{"0": 10}}}})", kBoard));
    }
    // Builds one JSON array piece by piece: the first entry brings the opening bracket, later ones
    // a comma, and the closing bracket is added when the file is written. Doubled braces are
    // literal ones for the formatter. Id 0 needs level 1 and the others id + 2, so id 1 needs
    // level 3 and no power-up unlocks on level 2, where the tests play.
    std::string list;
    for (int id = 0; id < std::ssize(kPowerUpNames); ++id) {
      list += fmt::format(R"({0}{{"Type": "{1}", "Name": "{1}", "ProductId": {2}, "RequiredLevel": {3},
          "Icon": "icons/hammer", "Description": "It helps.",
          "ProductBundleBlueprint": {{"Amount": 3, "Title": "Three", "Price": 1}}}})",
                          id == 0 ? "[" : ",", kPowerUpNames[id], id, id == 0 ? 1 : id + 2);
    }
    Write("flows/main/power_ups", list + "]");
    SetRemote("rv_additional_pile_level_appearance", "2");
  }

  // Replaces the whole file. The stream creates no folders, so the name must lie in a folder that
  // the copied assets already have.
  void Write(const std::string& name, std::string_view json) const {
    std::ofstream(assets_.path() / (name + ".json")) << json;
  }
  // The extra text lands inside the tutorial's object, right after the steps, so it must be empty
  // or begin with a comma.
  void Tutorial(std::string_view steps, std::string_view more = {}) const {
    Write("flows/main/tutorials", fmt::format(R"([{{"TargetLevelId": 2, "Steps": {}{}}}])", steps, more));
  }
  void Highlights(std::string_view list) const { Write("flows/main/highlights", list); }

  // The bus exists only once the game runs.
  void Begin() {
    StartInLevel(2);
    heard_ += events::Subscribe<TutorialStepCompletedEvent>([this](const auto&) { ++steps_completed_; });
    heard_ += events::Subscribe<TutorialCompletedEvent>([this](const auto&) { ++tutorials_completed_; });
  }

  static TutorialService& tutorial() { return *TutorialService::Instance(); }
  static OverlayUIManager& overlays() { return *OverlayUIManager::Instance(); }
  static bool TakesInput() { return InputService::Instance()->IsEnable(); }
  // Reads through the current step, so it may be asked only while a tutorial runs.
  static ETutorialGoal Goal() { return tutorial().GetCurrentTutorialStep()->goal; }
  // A canvas that does not exist counts as no pointers, so this can be asked at any time once the
  // scene is there.
  static int Pointers() {
    const Node* canvas = Scene::Instance().root().Find("TutorialPointers");
    return canvas ? static_cast<int>(canvas->children().size()) : 0;
  }
  // A panel that waits in the queue counts too, so a false answer means more than being hidden
  // under another overlay.
  template <class Panel>
  static bool IsAround() {
    return overlays().IsOverlayUIOnQueueOrVisible(overlays().GetOverlayUIOrNull<Panel>());
  }
  void AwaitTutorial() {
    RunUntil([] { return tutorial().IsActive(); }, "the tutorial");
  }

  TemporaryFolder assets_;
  Subscriptions heard_;
  // Both counters run on through retries; nothing sets them back within a test.
  int steps_completed_ = 0;
  int tutorials_completed_ = 0;
};

TEST_F(GuidanceJourney, AThrowStepRefusesOtherLanesAndTheSwapAndEndsOnItsCell) {
  Tutorial(R"([{"Goal": "ThrowStack", "BoardCellCoordinate": [1, 1], "DisableHolderSwap": true,
               "Indicators": [{"Prefab": "Hand", "Position": [0, 0, 1], "InPlayArea": true, "Text": "Here"},
                              {"Prefab": "Arrow", "Position": [0, 0, 3], "InPlayArea": true}]}])");
  Begin();
  AwaitTutorial();
  EXPECT_TRUE(TakesInput());
  EXPECT_EQ(Pointers(), 2);

  // The swap's result is not looked at here, so the stack that comes next tells whether it took
  // place.
  const std::string next = NextStack();
  player_.Swap();
  RunFor(0.5);
  EXPECT_EQ(NextStack(), next);
  // The step's cell is in lane 1: a throw into lane 2 is refused and completes nothing, and one
  // into lane 1 ends the step at once.
  EXPECT_FALSE(player_.Throw(2));
  EXPECT_EQ(steps_completed_, 0);
  EXPECT_TRUE(player_.Throw(1));
  EXPECT_EQ(steps_completed_, 1);
  EXPECT_FALSE(tutorial().IsActive());
  RunFor(1);
  EXPECT_EQ(tutorials_completed_, 1);
  EXPECT_EQ(Pointers(), 0);

  // A retry drops nothing on the floor and teaches again from the start.
  LevelService::Instance()->Retry();
  AwaitTutorial();
  EXPECT_EQ(Goal(), ETutorialGoal::ThrowStack);
  EXPECT_EQ(Pointers(), 2);
  // This retry interrupts a tutorial whose two pointers are still up. Pointers left over from it
  // would make the count four.
  LevelService::Instance()->Retry();
  AwaitTutorial();
  RunFor(1);
  EXPECT_EQ(Pointers(), 2);

  // Going home ends it: the menu has no holder to obey it.
  Tap("Settings");
  Tap("SettingsPanel/Home");
  Tap("Confirm");
  Play("scene Menu");
  EXPECT_FALSE(tutorial().IsActive());
}

TEST_F(GuidanceJourney, ASwapStepIgnoresDragsAndATimedStepEndsByItself) {
  Tutorial(R"([{"Goal": "Swap", "DisablePowerUps": true}, {"Goal": "AutoSkip", "Duration": 2}])");
  Begin();
  AwaitTutorial();
  // The step disables power-ups, so the tap must open nothing.
  Tap("Shuffle");
  EXPECT_FALSE(overlays().HasAnyOverlayUIVisible());
  EXPECT_FALSE(player_.Throw(1));
  player_.Swap();
  RunUntil([] { return Goal() == ETutorialGoal::AutoSkip; }, "the timed step");
  // The timed step lasts 2 seconds: it is still there after 1.8 and gone after 2.1.
  RunFor(1.8);
  EXPECT_TRUE(tutorial().IsActive());
  RunFor(0.3);
  EXPECT_FALSE(tutorial().IsActive());
  EXPECT_EQ(steps_completed_, 2);
}

TEST_F(GuidanceJourney, AStaticPointerStaysUntilTheLevelEnds) {
  Tutorial(R"([{"Goal": "AutoSkip", "Duration": 0.2}])",
           R"(, "StaticIndicatorData": {"Prefab": "Text", "Position": [0, 0, 3], "InPlayArea": true, "Text": "Go"})");
  Begin();
  RunFor(1.5);
  EXPECT_FALSE(tutorial().IsActive());
  // The only step ended after 0.2 seconds, but the static pointer keeps the tutorial from counting
  // as completed until the level is won.
  EXPECT_EQ(tutorials_completed_, 0);
  EXPECT_TRUE(Sees("Go"));
  Throw(0, "0x8");
  RunUntil([] { return State() == "Win"; }, "the win");
  RunFor(0.5);
  EXPECT_EQ(tutorials_completed_, 1);
  EXPECT_EQ(Pointers(), 0);
}

TEST_F(GuidanceJourney, HighlightsRunByPriorityAndASimpleOneWaitsForAPowerUp) {
  // The list is in the opposite order to the priorities, so the one with 10 showing before the one
  // with 5 is not down to its place in the file.
  Highlights(R"([
    {"TargetLevel": 2, "PriorityOrder": 5, "Steps": [{"HoldInGamePanelQueue": true, "PlayerCanSkip": true,
       "IgnoreRaycast": true, "DescriptionText": "Second", "SkipText": "Fine"}]},
    {"TargetLevel": 2, "PriorityOrder": 10, "DescriptionText": "First", "LayerMask": ["Holder"]}])");
  Tutorial(R"([{"Goal": "AutoSkip", "Duration": 5}])");
  Begin();
  PlayerService::Instance()->GivePowerUp(EPowerUp::Shuffle, "test");
  RunFor(1);
  EXPECT_TRUE(Sees("First"));
  EXPECT_FALSE(Sees("Second"));
  EXPECT_FALSE(TakesInput());
  // The first highlight does not let the player skip, so using the power-up is what ends it.
  EXPECT_FALSE(CanTap("Skip"));

  // The bar takes the touch through the dimmed screen.
  Tap("Shuffle");
  RunUntil([this] { return Sees("Second"); }, "the second highlight");
  EXPECT_FALSE(IsAround<UISimpleHighlightPanel>());
  // The tutorial has to wait for both highlights, not just the first.
  EXPECT_FALSE(tutorial().IsActive());
  RunFor(0.6);
  EXPECT_TRUE(Sees("Fine"));
  Tap("Skip");
  AwaitTutorial();
  EXPECT_TRUE(TakesInput());
  EXPECT_FALSE(IsAround<UIAdvanceHighlightPanel>());
}

TEST_F(GuidanceJourney, AnAdvancedStepFollowsTheHolderWithoutHoldingTheQueue) {
  Highlights(R"([{"TargetLevel": 2, "Steps": [
    {"StartCondition": "HolderMove", "CompleteCondition": "HolderMove", "DescriptionText": "Again"},
    {"StartDelay": 0.1, "PlayerCanSkip": true, "DescriptionText": "Next", "SkipText": "Fine"}]}])");
  Begin();
  RunFor(1);
  EXPECT_TRUE(TakesInput());
  // Neither step asks to hold the queue, so the manager does not count as running and input stays
  // open while the step waits for the holder to move.
  EXPECT_FALSE(HighlightManager::Instance()->IsRunning());
  EXPECT_FALSE(Sees("Again"));

  // The same condition starts and completes this step. The first aim only brings the panel up; the
  // second, after the holder has settled, completes it.
  player_.Aim(1);
  RunFor(0.5);
  EXPECT_TRUE(Sees("Again"));
  player_.Release();
  player_.Settle();
  player_.Aim(0);
  player_.Release();
  // The first step's panel fades before the second asks for it, which then shows at once.
  RunUntil([this] { return Sees("Next"); }, "the second step");
  EXPECT_FALSE(Sees("Again"));
  RunFor(0.2);
  EXPECT_TRUE(Sees("Fine"));
  Tap("Skip");
  RunFor(1);
  EXPECT_FALSE(IsAround<UIAdvanceHighlightPanel>());
}

// The pivot is a point of the bubble's card and the width is the card's, so a long text pinned by its bottom grows
// upward, away from the edge it is pinned to.
TEST_F(GuidanceJourney, ABubbleStandsOnItsPivotAndTakesItsWidth) {
  Highlights(R"([{"TargetLevel": 2, "Steps": [{"HoldInGamePanelQueue": true, "PlayerCanSkip": true,
    "DescriptionText": "One two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen",
    "TextBubbleAnchorMin": [0.5, 0], "TextBubbleAnchorMax": [0.5, 0], "TextBubblePivot": [0.5, 0],
    "TextBubblePosition": [0, 300], "TextBubbleWidth": 600}]}])");
  // The insets set the safe area apart from the window, so a bubble measured from the window's
  // edge would miss the expected place.
  SetWindow({540, 1170}, {.top = 40, .bottom = 20});
  Begin();
  RunFor(1);
  const Rect card = Scene::Instance().persistent_root().Find("TextBubble")->Find("Description")->WorldRect();
  // The card is measured in canvas units, so the safe area's lower edge is converted before the
  // two are compared. With the pivot at the card's bottom, its lower edge belongs 300 above that.
  const float safe_bottom = Screen::Instance().ScreenToCanvas(Screen::Instance().SafeArea().min).y;
  EXPECT_NEAR(card.min.y, safe_bottom + 300, 1);
  EXPECT_NEAR(card.size().x, 600, 1);
  EXPECT_GT(card.size().y, 200) << "a text of several lines";
}

TEST_F(GuidanceJourney, LeavingAHighlightGivesInputBackAndLeavesNoPanelBehind) {
  Highlights(R"([{"TargetLevel": 2, "Steps": [{"HoldInGamePanelQueue": true, "PlayerCanSkip": true,
    "DisableInputs": true, "DescriptionText": "Wait"}]}])");
  Begin();
  RunFor(1);
  EXPECT_TRUE(Sees("Wait"));
  // The new level's highlight takes the place of the old one, and the old one's hold on input goes with it.
  LevelService::Instance()->Retry();
  RunFor(1);
  EXPECT_TRUE(Sees("Wait"));
  // One skip must be enough: a hold on input left by the highlight before the retry would still
  // keep it closed.
  Tap("Skip");
  RunFor(0.5);
  EXPECT_TRUE(TakesInput());
  LevelService::Instance()->Retry();
  RunFor(1);

  // Suspended under the settings, it must not come back once its routine has gone.
  Tap("Settings");
  RunFor(0.5);
  // Ends the highlight's routine while its panel is suspended. Closing the settings would
  // otherwise bring back a panel that nothing is left to close, with input still disabled.
  CoroutineService::Instance()->CancelAll();
  Tap("SettingsPanel/Close");
  RunFor(1);
  EXPECT_FALSE(IsAround<UIAdvanceHighlightPanel>());
  EXPECT_TRUE(TakesInput());
}

TEST_F(GuidanceJourney, TheThirdStackIsIntroducedUntilClaimedSkippedOrInterrupted) {
  Highlights(R"([{"Type": "RVThirdStackAnnounce", "TargetLevel": 2, "DescriptionText": "Magic",
    "LayerMask": ["Holder"], "PlayerCanSkip": true, "SkipDelayDuration": 3}])");
  Begin();
  RunFor(1);
  EXPECT_TRUE(Sees("Magic"));
  EXPECT_FALSE(CanTap("Skip"));
  // Skipping is held back for 3 seconds; with the second already run, 4 have passed by the tap.
  RunFor(3);
  Tap("Skip");
  RunFor(1);
  EXPECT_FALSE(IsAround<UITutorialRVPanel>());
  // The reference is read again after a retry, so this relies on the holder keeping the same slot
  // from one attempt to the next.
  const RVThirdStack& slot = holder().GetRVThirdStack();
  EXPECT_FALSE(slot.IsRVWatched());

  // The pulsing button gives the stack at once, without an advert.
  LevelService::Instance()->Retry();
  RunFor(1);
  EXPECT_TRUE(IsAround<UITutorialRVPanel>());
  EXPECT_TRUE(Sees("Magic"));
  Tap("ThirdStack");
  RunFor(1);
  EXPECT_TRUE(slot.IsRVWatched());
  EXPECT_FALSE(IsAround<UITutorialRVPanel>());

  // Claiming the stack does not use the introduction up: the next attempt shows it again, this
  // time to be interrupted.
  LevelService::Instance()->Retry();
  RunFor(1);
  EXPECT_TRUE(Sees("Magic"));
  // Failing the level stands for any interruption that is neither a claim nor a skip; one step
  // must be enough to remove the panel.
  manager().UpdateGameState(EGameState::Fail, false, EFailReason::NotEnoughSpace);
  Step();
  EXPECT_FALSE(IsAround<UITutorialRVPanel>());
  // The highlight names the holder's layer. Once it is cut off, the main camera must have that
  // layer's bit in its mask, or it would not draw the holder.
  EXPECT_NE(CameraManager::Instance()->GetMainCamera()->mask() & MaskOf(CommonTypes::LAYER_HOLDER), 0u);
}

}  // namespace
}  // namespace brim
