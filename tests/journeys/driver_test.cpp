/*
 * Drives the game through short text scripts and tap helpers, and checks what they do and how they
 * refuse. The fixture shows one example overlay with a second in reserve, and the tests tap,
 * disable, cover or scroll to widgets by name. A refusal arrives as a thrown DriverError, so those
 * tests match a part of its message. The last test uses the same fixture to follow a panel that is
 * built on demand.
 */
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/overlay/examples/overlay_examples.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/framework/ui_singleton_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
 protected:
  // Starts in the menu, where least is going on.
  DriverTest() { SetRemote("iap_shop_level_appearance", "1"); }

  // ThrowsMessage has to make the call itself, so the script is wrapped and not played here. Only
  // a view is kept: the text must outlive the returned lambda, as a literal does.
  auto Playing(std::string_view script) {
    return [this, script] { Play(script); };
  }
  void ShowExamples() {
    Start();
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    one_ = &overlays.Add<OverlayExampleOne>("One");
    overlays.Add<OverlayExampleTwo>("Two");
    overlays.TryShowOverlayUIOrAddOnQueue(one_);
  }

  OverlayExampleOne* one_ = nullptr;
};

TEST_F(DriverTest, WhatIsPreparedReachesTheGameAndOutlivesARestart) {
  PlayerData player;
  player.currency = 777;
  PrepareSave(player);
  // 04:05 and two hours make 06:05. The match stops before the seconds, which the running game may
  // move on.
  Play("clock 2031-02-03 04:05:00\nscene Menu\nquit\nlater 2h\nstart");
  EXPECT_EQ(PlayerService::Instance()->GetCurrency(), 777);
  EXPECT_THAT(DateTime::UtcNow().ToText(), HasSubstr("2031-02-03 06:05:"));
}

TEST_F(DriverTest, TapsGoThroughTheHitTest) {
  ShowExamples();
  Play("tap OpenTwoAndGoInBackground\nwait 1\nexpectno CloseThenOpenTwo\ntap Two/Close\nwaitfor CloseThenOpenTwo");

  one_->node().Find("Close")->Get<Button>()->SetInteractable(false);
  EXPECT_THAT(Playing("tap One/Close"), ThrowsMessage<DriverError>(HasSubstr("Close is disabled")));
  // The lid is stretched over the overlay and added last, so it takes the touch meant for the
  // button below.
  one_->root().AddChild("Lid").Stretch().Add<Button>();
  EXPECT_THAT(Playing("tap CloseThenOpenTwo"), ThrowsMessage<DriverError>(HasSubstr("is covered by")));
}

TEST_F(DriverTest, ScrollsToAWidgetThatIsOutOfView) {
  ShowExamples();
  ScrollView& list = one_->root().AddChild().Stretch().Add<ScrollView>();
  list.content().SetSize(0, 9000).AddChild("Far").SetSize(200, 200).Add<Button>();
  RunFor(1);
  EXPECT_FALSE(CanTap("Far"));
  ScrollTo("Far");
  EXPECT_TRUE(CanTap("Far"));
}

TEST_F(DriverTest, BadScriptsFailWithTheirLineBeforeTheGameStarts) {
  const std::pair<const char*, const char*> cases[] = {
      {"start\n\n# jump\njump", "script:4: there is no command \"jump\""},
      {"start\npress 1", "script:2: usage: press X Y"},
      {"expect 'two words", "script:1: a quote is not closed"},
      {"wait soon", "script:1: expected a length of time"},
      {"window 0 960", "script:1: expected a whole number"},
  };
  for (const auto& [script, message] : cases) {
    EXPECT_THAT(Playing(script), ThrowsMessage<DriverError>(HasSubstr(message)));
  }
  // Two of the scripts open with a valid start, so a script is checked whole before its first
  // command runs.
  EXPECT_FALSE(IsRunning());
}

class Notice : public UISingletonPanel<Notice> {};

using SingletonPanelTest = DriverTest;

TEST_F(SingletonPanelTest, IsBuiltOnDemandAndGoneOnceClosed) {
  Prepare([] { EXPECT_EQ(Notice::Instance(), nullptr); });
  Start();
  const Ref<Notice> notice = Notice::Instance();
  // No frame runs between these calls, so the panel is still the same one after them; it goes
  // within the next half second.
  notice->UpdateVisualState(false, false);
  notice->UpdateVisualState(true, false);
  notice->UpdateVisualState(false, true);
  EXPECT_EQ(Notice::Instance(), notice.get());
  RunFor(0.5);
  EXPECT_FALSE(Notice::IsActive());
}

}  // namespace
}  // namespace brim
