/*
 * Builds both faces of the purchase result under one parent, each a pop-up whose single button
 * runs the same action. Neither is hidden here; the screen's SetMode picks the one to show.
 */
#include "shop/screens/iap_result_popup_layout.h"

#include "interface/framework/kit/kit.h"

namespace brim {
namespace {

Node& AddSuccess(Node& parent, const Action& on_continue) {
  // Made without a close control, so the button below is the way out.
  const kit::Popup popup = kit::AddPopup(parent, "All yours!", {.closable = false, .ribbon = Tone::Go});
  const kit::Showcase showcase = kit::AddShowcase(popup.body, "icons/gift");
  kit::AddIcon(showcase.icon.node(), "icons/check", 130, {100, -90});
  // Also what a free gift from the shop ends with, so it speaks of no purchase.
  kit::AddParagraph(popup.body, "Enjoy! It is yours now.");
  kit::AddButton(popup.body, "Continue", "Continue").clicked.Add(on_continue);
  return popup.node;
}

Node& AddFailure(Node& parent, const Action& on_continue) {
  const kit::Popup popup = kit::AddPopup(parent, "Not this time", {.closable = false, .ribbon = Tone::Stop});
  Node& picture = kit::AddNode(popup.body, "Picture", {400, 320});
  kit::AddIcon(picture, "icons/shop", 280).node().Add<kit::Bob>();
  // The radius is half the width, 116 / 2 = 58, which rounds the sides fully; change them
  // together.
  kit::AddIcon(kit::AddPlate(picture, Tone::Stop, {116, 124}, {.radius = 58, .lip = 10}, {120, -90}).face(),
               "icons/close", 64);
  kit::AddParagraph(popup.body, "The purchase was not completed.\nYou have not been charged.");
  kit::AddButton(popup.body, "Continue", "OK", Tone::Neutral).clicked.Add(on_continue);
  return popup.node;
}

}  // namespace

IAPResultLayout BuildIAPResultLayout(Node& parent, const Action& on_continue) {
  // Both are plain nodes, so swapping the two would still compile and show the wrong face.
  return {AddSuccess(parent, on_continue), AddFailure(parent, on_continue)};
}

}  // namespace brim
