// The guidance that ships, as a new player meets it on the first levels, and its tips on the screens of real phones.
#include "core/camera/camera_manager.h"
#include "core/levels/level_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/settings/flow_blueprint.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/guidance/tutorial_service.h"
#include "interface/hud/game_user_interface_manager.h"
#include "interface/powerups/ui_power_up_item.h"
#include "interface/powerups/ui_power_ups_panel.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_order.h"
#include "platform/draw/image.h"
#include "platform/draw/screen.h"
#include "platform/draw/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/hit_test.h"
#include "tests/support/level_test.h"
#include "tools/driver/sight.h"

namespace brim {
namespace {

// The shipped first levels: a new player throws where the hand shows, then learns the swap.
class ShippedGuidance : public LevelTest {};

TEST_F(ShippedGuidance, TeachesTheThrowAndThenTheSwap) {
  StartInLevel(1);
  RunUntil([] { return TutorialService::Instance()->IsActive(); }, "the tutorial");
  EXPECT_TRUE(Sees("leave one coin of the next number"));
  EXPECT_FALSE(player_.Throw(0));
  EXPECT_TRUE(player_.Throw(1));
  EXPECT_FALSE(TutorialService::Instance()->IsActive());
  RunFor(1);
  EXPECT_FALSE(Sees("leave one coin of the next number"));

  Kill();
  StartInLevel(2);
  RunUntil([] { return TutorialService::Instance()->IsActive(); }, "the tutorial");
  EXPECT_TRUE(player_.Throw(1));
  player_.Settle();
  EXPECT_EQ(TutorialService::Instance()->GetCurrentTutorialStep()->goal, ETutorialGoal::Swap);
  // The swap it teaches must be seen to change something: the deal holds a stack of each kind here.
  const std::string spare = NextStack();
  EXPECT_NE(CurrentStack().front(), spare.front()) << CurrentStack() << " and " << spare;
  player_.Swap();
  RunFor(0.5);
  EXPECT_FALSE(TutorialService::Instance()->IsActive());
  EXPECT_EQ(CurrentStack(), spare);
}

// The chain tip of the third level waits for the player, however slowly they read, and lets them play meanwhile.
TEST_F(ShippedGuidance, TheChainTipStaysUntilThePlayerClosesIt) {
  StartInLevel(3);
  Tap("Continue");
  WaitForText("equal top coins jump together");
  RunFor(20);
  EXPECT_TRUE(Sees("equal top coins jump together"));
  // In the words of the feature's screen that came before it.
  EXPECT_TRUE(Sees("Got it!"));
  EXPECT_TRUE(player_.Throw(2));
  player_.Settle();
  EXPECT_TRUE(Sees("equal top coins jump together"));
  Tap("Skip");
  RunFor(1);
  EXPECT_FALSE(Sees("equal top coins jump together"));
}

// What a tip must leave in view, and whether it stands for the hand of a throw step.
enum Sight : unsigned { kHeld = 1, kSpare = 2, kBoard = 4, kThird = 8, kOverTheLane = 16 };

// No closer to an edge of the safe area than this share of the screen's width.
constexpr float kEdgeShare = 0.02f;
// Of the widest line.
constexpr float kShortestLastLine = 0.25f;
// Around a coin's centre, in canvas units: its face, and its side below.
constexpr Vec2 kCoinReach{80, 50};

Rect OnScreen(const Node& node) {
  const Rect local = node.LocalRect();
  const Vec2 a = NodeToScreen(node, local.min);
  const Vec2 b = NodeToScreen(node, local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

struct Tip {
  const Text& words;
  // The card behind them, in screen pixels.
  Rect card;
};

// The tip whose shown words contain these.
std::optional<Tip> TipOf(std::string_view words) {
  DrawOrder order;
  for (const DrawItem& item : order.Collect()) {
    const auto* text = dynamic_cast<const Text*>(item.drawable);
    if (!text || text->alpha() * item.alpha < 1 || text->PlainText().find(words) == std::string::npos) continue;
    if (const Image* card = text->node().GetInParents<Image>()) return Tip{*text, OnScreen(card->node())};
  }
  return std::nullopt;
}

// "swap it in!" alone under a full line reads as a mistake.
bool EndsOnAFragment(const Text& words) {
  const std::vector<TextLayout::Line>& lines = words.Layout().lines;
  return lines.size() > 1 && lines.back().width < kShortestLastLine * words.Layout().size.x;
}

std::optional<Rect> StackOnScreen(const StackComponent* stack) {
  if (!stack || stack->GetItemsCount() == 0) return std::nullopt;
  const Camera& camera = *CameraManager::Instance()->GetMainCamera();
  const Vec2 reach = kCoinReach * Screen::Instance().CanvasScale();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const auto& coin : stack->GetItemComponents()) {
    const Vec2 centre(camera.WorldToScreen(coin->node().WorldPosition()));
    box = {glm::min(box.min, centre - reach), glm::max(box.max, centre + reach)};
  }
  return box;
}

std::vector<std::pair<std::string, Rect>> StacksInSight(unsigned sights) {
  const HolderController& holder = RunningLevel().GetHolderController();
  std::vector<std::pair<std::string, const StackComponent*>> stacks;
  if (sights & kHeld) stacks.emplace_back("the held stack", holder.GetCurrentStack());
  if (sights & kSpare) stacks.emplace_back("the spare stack", holder.GetNextStack());
  if (sights & kThird) stacks.emplace_back("the third stack", holder.GetRVThirdStack().GetStackComponent());
  if (sights & kBoard) {
    for (const CellComponent* cell : RunningLevel().GetBoardController().GetCellComponents()) {
      const Vec2Int at = cell->GetCoordinate();
      stacks.emplace_back(fmt::format("the stack on {},{}", at.x, at.y), cell->GetStackComponent());
    }
  }
  std::vector<std::pair<std::string, Rect>> boxes;
  for (const auto& [name, stack] : stacks) {
    if (const std::optional<Rect> box = StackOnScreen(stack)) boxes.emplace_back(name, *box);
  }
  return boxes;
}

bool IsInside(const Rect& rect) {
  const Screen& screen = Screen::Instance();
  const float margin = kEdgeShare * static_cast<float>(screen.width());
  const Rect safe = screen.SafeArea();
  return rect.min.x >= safe.min.x + margin && rect.min.y >= safe.min.y + margin && rect.max.x <= safe.max.x - margin &&
         rect.max.y <= safe.max.y - margin;
}

void CollectBadges(const Node& node, std::vector<const Node*>& badges) {
  if (!node.active_in_hierarchy()) return;
  if (node.name() == "Badge") badges.push_back(&node);
  for (const Node* child : node.children()) CollectBadges(*child, badges);
}

// Each tip of the shipped flow lies inside the safe area, clear of its edges, and hides none of the stacks it speaks
// of; a hint that stands for the hand points at the lane the step accepts, and "Got it!" comes under the words it
// closes. On a short phone, a tall one with a notch, a long one, and a window wider than the game, with bands.
TEST_F(ShippedGuidance, EveryTipFitsTheScreenAndLeavesItsStacksInView) {
  struct Window {
    Vec2Int size;
    Insets unsafe;
  };
  for (const auto& [size, unsafe] : {Window{{540, 960}, {}}, Window{{540, 1170}, {.top = 40, .bottom = 20}},
                                     Window{{600, 1380}, {}}, Window{{790, 1000}, {}}}) {
    const auto check = [&](std::string_view words, unsigned sights) {
      SCOPED_TRACE(fmt::format("\"{}\" in {}x{}", words, size.x, size.y));
      const std::optional<Tip> tip = TipOf(words);
      ASSERT_TRUE(tip) << "not shown";
      EXPECT_FALSE(EndsOnAFragment(tip->words)) << tip->words.PlainText();
      const Rect& bubble = tip->card;
      EXPECT_TRUE(IsInside(bubble)) << Describe(bubble) << " in a safe area of "
                                    << Describe(Screen::Instance().SafeArea());
      for (const auto& [name, stack] : StacksInSight(sights)) {
        EXPECT_FALSE(Overlap(bubble, stack)) << Describe(bubble) << " hides " << name << " at " << Describe(stack);
      }
      if (sights & kOverTheLane) {
        const int lane = TutorialService::Instance()->GetCurrentTutorialStep()->board_cell_coordinate.x;
        const float cell = std::abs(LevelPlayer::LanePoint(1).x - LevelPlayer::LanePoint(0).x);
        EXPECT_NEAR(bubble.center().x, LevelPlayer::LanePoint(lane).x, cell / 2) << "the step takes lane " << lane;
      }
      for (const Widget& skip : FindWidgets("Skip")) {
        if (!skip.CanBePressed()) continue;
        const Rect button = OnScreen(*skip.node);
        EXPECT_LT(button.max.y, bubble.min.y) << "the skip button at " << Describe(button);
      }
      // The bar's badges, under the tip, keep clear of the edge too.
      std::vector<const Node*> badges;
      CollectBadges(GameUserInterfaceManager::Instance()->GetPowerUpsPanel().node(), badges);
      for (const Node* badge : badges) {
        EXPECT_TRUE(IsInside(OnScreen(*badge))) << "a badge at " << Describe(OnScreen(*badge));
      }
    };
    const auto await_tutorial = [this] {
      RunUntil([] { return TutorialService::Instance()->IsActive(); }, "the tutorial");
    };
    SetWindow(size, unsafe);

    StartInLevel(1);
    const int third_stack_level = ABTestManager::Instance()->RVAdditionalPileLevelAppearance();
    await_tutorial();
    RunFor(1);
    check("leave one coin", kHeld | kSpare | kBoard);
    player_.Aim(1);
    RunFor(0.5);
    check("middle lane", kHeld | kBoard | kOverTheLane);
    Kill();

    StartInLevel(2);
    await_tutorial();
    RunFor(1);
    player_.Aim(1);
    RunFor(0.5);
    check("Let go over this lane", kHeld | kBoard | kOverTheLane);
    player_.Release();
    player_.Settle();
    WaitForText("spare stack");
    RunFor(1);
    check("spare stack", kHeld | kSpare);
    Kill();

    StartInLevel(3);
    Tap("Continue");
    WaitForText("jump together");
    RunFor(1.5);
    check("jump together", kBoard);
    Kill();

    StartInLevel(6);
    Tap("Claim");
    WaitForText("Stuck with a stack");
    RunFor(2);
    check("Stuck with a stack", kHeld | kSpare);
    Kill();

    StartInLevel(third_stack_level);
    WaitForText("magic stack");
    RunFor(3.5);
    check("magic stack", kThird | kBoard);
    Kill();
  }
}

// The bar's locks open from left to right as the player climbs.
TEST_F(ShippedGuidance, ThePowerUpBarUnlocksFromLeftToRight) {
  StartInLevel(1);
  const UIPowerUpsPanel& bar = GameUserInterfaceManager::Instance()->GetPowerUpsPanel();
  std::vector<std::pair<float, int>> items;
  for (const EPowerUp type : {EPowerUp::Shuffle, EPowerUp::Magnet, EPowerUp::Hammer, EPowerUp::Cannon}) {
    const UIPowerUpItem* item = bar.GetPowerUpItem(type);
    ASSERT_NE(item, nullptr);
    items.emplace_back(item->node().WorldPosition().x, item->GetBlueprint().required_level);
  }
  std::ranges::sort(items);
  EXPECT_TRUE(std::ranges::is_sorted(items, {}, &std::pair<float, int>::second));
}

TEST_F(ShippedGuidance, IntroducesTheThirdStackOnTheLevelWhereItFirstAppears) {
  StartInLevel(1);
  const int level = ABTestManager::Instance()->RVAdditionalPileLevelAppearance();
  const std::vector<const AHighlightBlueprint*> highlights =
      LevelService::Instance()->GetFlowBlueprint().GetHighlightBlueprints(level);
  ASSERT_EQ(highlights.size(), 1u);
  EXPECT_EQ(highlights[0]->type, EHighlight::RVThirdStackAnnounce);
  EXPECT_NE(dynamic_cast<const SimpleHighlightBlueprint*>(highlights[0]), nullptr);
}

}  // namespace
}  // namespace brim
