#include "app/overlay_screens.h"

#include "interface/fail/fail_panel.h"
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/ui_advance_highlight_panel.h"
#include "interface/guidance/ui_simple_highlight_panel.h"
#include "interface/guidance/ui_tutorial_rv_panel.h"
#include "interface/hud/announcements/level_announcements.h"
#include "interface/lives/quit_or_retry_panel.h"
#include "interface/lives/refill_panel.h"
#include "interface/powerups/ui_power_up_announce_panel.h"
#include "interface/powerups/ui_power_up_offer_panel.h"
#include "interface/powerups/ui_power_up_use_panel.h"
#include "interface/rating/rating_popup.h"
#include "interface/settings/settings_panel.h"
#include "interface/win/win_panel.h"
#include "races/classic/ui_classic_race_onboarding_popup.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_screen.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_offer_popup.h"
#include "shop/screens/iap_result_popup.h"
#include "shop/screens/in_game_shop_panel.h"
#include "shop/wheel/ui_wheel_of_fortune_panel.h"
#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"

namespace brim {

// Lowest priority first, one line a screen: overlays.Add<UIWinPanel>("WinPanel"). A screen suspends those listed before
// it and waits for those listed after it, so whatever is opened from a screen that stays open must come later.
void AddOverlayScreens(OverlayUIManager& overlays) {
  // Announcements at the start of a level: hard, bonus, feature, power-up.
  overlays.Add<UIHardLevelAnnouncePanel>("HardLevelPanel");
  overlays.Add<UIBonusLevelAnnouncePanel>("BonusLevelPanel");
  overlays.Add<UIFeaturePanel>("FeaturePanel");
  overlays.Add<UIPowerUpAnnouncePanel>("PowerUpAnnouncePanel");

  // Guidance: the highlights and the third-stack tutorial.
  overlays.Add<UISimpleHighlightPanel>("SimpleHighlightPanel");
  overlays.Add<UIAdvanceHighlightPanel>("AdvanceHighlightPanel");
  overlays.Add<UITutorialRVPanel>("TutorialRVPanel");

  // Power-ups: the use screens and the offer. Above guidance, since a use screen that has to wait cancels its power-up.
  overlays.Add<UICannonUsePanel>("CannonUsePanel");
  overlays.Add<UIHammerUsePanel>("HammerUsePanel");
  overlays.Add<UIMagnetUsePanel>("MagnetUsePanel");
  overlays.Add<UIPowerUpOfferPanel>("PowerUpOfferPanel");

  // The end of a level: win, keep playing, fail.
  overlays.Add<UIWinPanel>("WinPanel");
  overlays.Add<UILivesKeepPlayingPanel>("KeepPlayingPanel");
  overlays.Add<UILivesFailPanel>("FailPanel");

  // The menu's pop-ups: rating, offers, daily rewards, the wheels.
  overlays.Add<RatingPopup>("RatingPopup");
  overlays.Add<IAPOfferPopupStarterPack>("StarterPackOffer");
  overlays.Add<IAPOfferPopupGoldenPot>("GoldenPotOffer");
  overlays.Add<IAPOfferPopupLuckyLives>("LuckyLivesOffer");
  overlays.Add<DailyRewards_Panel>("DailyRewardsPanel");
  overlays.Add<UIWheelOfFortunePanel>("WheelOfFortunePanel");
  overlays.Add<UIWheelOfFortunePanelIAP>("WheelOfFortunePanelIAP");

  // Race screens, then their onboardings, which open from their info buttons.
  overlays.Add<UIRaceSoloScreen>("RaceSoloScreen");
  overlays.Add<UIRaceSoloOnboardingScreen>("RaceSoloOnboarding");
  // Race screens, then their onboardings, which open from their info buttons. The classic race's invitation opens its
  // screen, and both refresh each other: they stand above everything that could take over their waiting closes.
  overlays.Add<UIClassicRaceOnboardingPopup>("ClassicRaceOnboarding");
  overlays.Add<UIClassicRaceProgressionScreen>("ClassicRaceProgression");

  // Settings, then the quit-or-retry confirmation that opens from it.
  overlays.Add<UISettingsPanel>("SettingsPanel");
  overlays.Add<UILivesQuitOrRetryConfirmationPanel>("QuitOrRetryPanel");

  // The in-game shop, then the lives refill, which opens from the shop and from the confirmation.
  overlays.Add<InGameShopPanel>("InGameShop");
  overlays.Add<UILivesRefillPanel>("RefillPanel");

  // What a purchase or a claim ends in: rewards, then the purchase result. Above everything that sells or gives.
  overlays.Add<ShopRewardScreenView>("RewardScreen");
  overlays.Add<IAPResultPopup>("PurchaseResult");

  // A player short of coins is taken to the shop, and back once it has closed.
  overlays.GetOverlayUIOrNull<UIPowerUpOfferPanel>()->open_shop = InGameShopPanel::ShowWith;
  overlays.GetOverlayUIOrNull<UILivesKeepPlayingPanel>()->open_shop = InGameShopPanel::ShowWith;

  // Giving a level up costs a solo race's points.
  const auto is_in_solo_race = [] {
    const RaceSoloManager* race = RaceSoloManager::Instance();
    return race && race->IsParticipating();
  };
  overlays.GetOverlayUIOrNull<UILivesKeepPlayingPanel>()->is_win_streak_at_stake = is_in_solo_race;
  overlays.GetOverlayUIOrNull<UILivesQuitOrRetryConfirmationPanel>()->is_win_streak_at_stake = is_in_solo_race;
}

}  // namespace brim
