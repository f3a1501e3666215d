// The order of the game's pop-ups. A screen opened from one that stays open must outrank it, or it only waits behind
// it; what ends a purchase must outrank whatever sells.
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/lives/quit_or_retry_panel.h"
#include "interface/lives/refill_panel.h"
#include "interface/powerups/ui_power_up_offer_panel.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_result_popup.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

// One required order between two screens, with the reason printed when it fails. The pointers stay
// valid because type_info objects live as long as the program.
struct Outranks {
  const std::type_info* higher;
  const std::type_info* lower;
  const char* why;
};

// Turns the two screen types into plain data, so that rows about different types fit in one array.
template <class Higher, class Lower>
Outranks Over(const char* why) {
  return {&typeid(Higher), &typeid(Lower), why};
}

TEST_F(GameTest, ThePopUpsOutrankWhatTheyMustCover) {
  const Outranks rows[] = {
      Over<UILivesRefillPanel, UILivesQuitOrRetryConfirmationPanel>("a retry without lives refills over it"),
      Over<ShopRewardScreenView, UIPowerUpOfferPanel>("a bundle's reward covers its offer"),
      Over<ShopRewardScreenView, UILivesKeepPlayingPanel>("a fail offer's reward covers it"),
      Over<ShopRewardScreenView, UILivesRefillPanel>("an out-of-lives offer's reward covers it"),
      Over<IAPResultPopup, UIPowerUpOfferPanel>("a purchase's result covers what sold it"),
      Over<IAPResultPopup, UILivesKeepPlayingPanel>("a purchase's result covers what sold it"),
      Over<IAPResultPopup, UILivesRefillPanel>("a purchase's result covers what sold it"),
  };

  Start();
  const OverlayUIManager& overlays = *OverlayUIManager::Instance();
  // A screen that is not registered fails here by name and counts as -1. The comparison alone
  // would not tell, since a missing lower screen at -1 is still outranked.
  const auto priority = [&](const std::type_info* type) {
    const OverlayUIScreenBase* screen = overlays.GetOverlayUIOrNull(*type);
    EXPECT_NE(screen, nullptr) << type->name() << " is not on the list";
    return screen ? overlays.GetOverlayUIPriorityIndex(screen) : -1;
  };
  // The order is strict, so two screens with the same index fail. EXPECT lets the remaining rows
  // be checked after a failure.
  for (const Outranks& row : rows) {
    EXPECT_GT(priority(row.higher), priority(row.lower)) << row.why;
  }
}

}  // namespace
}  // namespace brim
