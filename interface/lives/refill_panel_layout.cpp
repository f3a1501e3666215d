/*
 * Assembles the refill screen from top to bottom and returns references to the parts that change
 * later. Texts that depend on the player or the price start empty.
 */
#include "interface/lives/refill_panel_layout.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

RefillLayout BuildRefillLayout(OverlayUIScreenBase& screen) {
  const kit::Popup popup = kit::AddPopup(screen, "More lives", {.spacing = 26});
  const kit::Showcase heart = kit::AddShowcase(popup.body, "icons/heart", 380);
  // A child of the heart's icon, so the number sits on the heart.
  Text& lives = kit::AddLabel(heart.icon.node(), "", theme::kBanner, {0, 10});

  Node& countdown = kit::AddRow(popup.body, 24);
  kit::AddLabel(countdown, "Next life in", theme::kBody);
  const kit::Pill timer = kit::AddPill(countdown, "icons/clock", "", {280, 76});
  kit::AddNode(popup.body, "Gap", {});

  kit::PlateButton& refill = kit::AddButton(popup.body, "Refill", "");
  const TextStyle lettering = theme::kHeading.Sized(70).Outlined(theme::PaletteOf(Tone::Go).edge);
  // Word and price are separate labels, so the price can change alone.
  Node& words = kit::AddRow(refill.face(), 14);
  Text& word = kit::AddLabel(words, "Refill ", lettering);
  Text& price = kit::AddLabel(words, "", lettering);
  kit::AddIcon(words, "icons/coin", 80);
  Component& shine = refill.face().Add<kit::Shine>();
  Node& sparkles = kit::AddSparkles(refill.face(), kit::kButtonSize * 0.9f);

  const kit::AdvertButton watch = kit::AddAdvertButton(popup.body, "Watch", "Free");
  // Added to the popup's node and not its body, which keeps the offer outside the frame.
  Node& offer_slot = kit::AddColumn(popup.node, 0).SetName("OfferSlot");
  // The values are matched by position, so their order must follow the fields of RefillLayout.
  return {lives, timer.label, refill, word, price, shine, sparkles, watch, offer_slot, AddCornerCoins(screen.root())};
}

}  // namespace brim
