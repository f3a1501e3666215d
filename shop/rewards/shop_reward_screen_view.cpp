/*
 * Fills one of two faces with the rewards, plays the stage's transition in, and on OK plays it out
 * with Close as its callback. Close sends the rewards off, runs the stored callbacks and only then
 * hides the screen.
 */
#include "shop/rewards/shop_reward_screen_view.h"

#include <utility>

#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "shop/rewards/reward_flights.h"
#include "shop/rewards/rewards_view.h"

namespace brim {

// The transition brings its own background and motion.
ShopRewardScreenView::ShopRewardScreenView()
    : OverlayUIScreenBase({.dim = 0, .animated = false}),
      layout_(BuildShopRewardScreenLayout(contents())),
      transition_(layout_.stage.transition) {
  layout_.stage.button.clicked.Add([this] { OnOkButtonClicked(); });
}

void ShopRewardScreenView::SetProductData(std::span<const GrantedRewardData> granted_rewards, Action on_close,
                                          std::string_view screen_title) {
  layout_.stage.title.SetText(screen_title);
  if (on_close) on_close_callbacks_.push_back(std::move(on_close));
  // The cards are filled for a single reward too, because Close takes the rewards for the flights
  // from this view.
  layout_.rewards_view.SetGrantedRewards(granted_rewards);

  // Counted before grouping: two entries of one item show as one merged card and not as the large
  // face. An empty list gets the cards' face with nothing on it.
  const bool is_unique = granted_rewards.size() == 1;
  layout_.unique_reward_object.SetActive(is_unique);
  layout_.rewards_view.node().SetActive(!is_unique);
  if (!is_unique) return;
  const GrantedRewardData& reward = granted_rewards.front();
  layout_.icon.SetSprite(reward.sprite).SetEnabled(static_cast<bool>(reward.sprite));
  layout_.count.SetText(reward.amount < 2 ? "" : std::to_string(reward.amount));
}

void ShopRewardScreenView::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  StartRoutine(transition_.Show());
}

void ShopRewardScreenView::OnOkButtonClicked() {
  StartRoutine(transition_.Hide([this] { Close(); }));
}

void ShopRewardScreenView::Close() {
  SendRewardFX(layout_.rewards_view.GrantedRewards());
  // The list is emptied before the callbacks run, so one that fills the screen again adds to a
  // fresh list and not to the one being walked.
  for (const Action& on_close : std::exchange(on_close_callbacks_, {})) LogFailures(node().name(), on_close);
  // Suspended while it slid out, it would come back from the queue with nothing on it to press.
  if (IsSuspendedOnBackground()) OverlayUIManager::Instance()->TryRemoveFromQueue(this);
  Hide();
}

}  // namespace brim
