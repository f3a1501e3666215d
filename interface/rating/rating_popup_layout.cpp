/*
 * Builds the two faces of the rating popup, each on its own layer of the screen: the stars with
 * their buttons, and the thanks. Every star is a well holding a reel of three pictures, which
 * RatingPopupSlot scrolls and RatingPopupView controls through the returned references. The faces'
 * close buttons and Continue go to the screen's OptionalCloseUI, while Later and Never are handed
 * back for RatingPopup to wire.
 */
#include "interface/rating/rating_popup_layout.h"

#include <fmt/format.h>

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/rating/rating_popup_slot.h"
#include "interface/rating/rating_popup_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace brim {
namespace {

// Keep this equal to the highest rating that RatingPopup stores: a sixth star would send 6, which
// Rate clamps to 5.
constexpr int kStarCount = 5;
constexpr Vec2 kReelSize{144, 176};
constexpr float kStarSize = 120;
// The reels come to rest one after the other.
constexpr float kRollSeconds = 0.5f;
constexpr float kRollStagger = 0.09f;

RatingStar AddStar(Node& row, int index) {
  Node& node = kit::AddWell(row, kReelSize).node().SetName(fmt::format("Star{}", index + 1));
  ScrollView& reel = kit::AddLayer(node, "Reel").Add<ScrollView>();
  reel.SetEnabled(false);
  // Three pictures of 176 make a strip of 528, of which the well shows one, so the normalized
  // position spans 352.
  reel.content().SetSize(0, 3 * kReelSize.y);

  const auto add_picture = [&](std::string_view art, float position) -> Image& {
    // Puts a picture's middle where the well's middle lies at that scroll position. The first
    // blank at 0.98 gets a depth of about 95, the star at 0.48 about 271 and the last blank at
    // -0.02 about 447, each one picture height apart.
    const float depth = kReelSize.y * (0.5f + 2 * (1 - position));
    return kit::AddIcon(reel.content(), art, kStarSize, {0, -depth, anchor::kTop});
  };
  add_picture("icons/star_empty", RatingPopupSlot::EMPTY_POSITION);
  // Only this picture is returned, as the view changes its sprite; the blanks stay as they are.
  Image& star = add_picture("icons/star", RatingPopupSlot::STAR_POSITION);
  add_picture("icons/star_empty", RatingPopupSlot::EMPTY_POSITION - 1);

  // The first reel rolls for 0.5 seconds and the fifth for 0.86.
  const ReelRoll roll{.duration = kRollSeconds + index * kRollStagger};
  return {node.Add<Toggle>(), star, node.Add<RatingPopupSlot>(reel, roll)};
}

kit::Popup AddFace(OverlayUIScreenBase& screen, Node& layer, std::string_view title) {
  const kit::Popup popup = kit::AddPopup(layer, title, {.spacing = 24});
  screen.OptionalCloseUI().Add(*popup.close);
  return popup;
}

RatingPopupThanksView& AddThanks(OverlayUIScreenBase& screen) {
  Node& layer = kit::AddLayer(screen.contents(), "Thanks");
  const kit::Popup popup = AddFace(screen, layer, "Thank you!");
  kit::AddShowcase(popup.body, "icons/heart");
  kit::AddParagraph(popup.body, "Your rating helps us make Brimtower even better.");
  screen.OptionalCloseUI().Add(kit::AddButton(popup.body, "Continue", "Continue"));
  return layer.Add<RatingPopupThanksView>();
}

}  // namespace

RatingPopupLayout BuildRatingPopupLayout(OverlayUIScreenBase& screen) {
  Node& layer = kit::AddLayer(screen.contents(), "Stars");
  const kit::Popup popup = AddFace(screen, layer, "Having fun?");
  kit::AddShowcase(popup.body, "loading/tower");
  kit::AddParagraph(popup.body, "Tap a star to rate Brimtower!");

  Node& row = kit::AddRow(popup.body, 12);
  std::vector<RatingStar> stars;
  stars.reserve(kStarCount);
  for (int i = 0; i < kStarCount; ++i) stars.push_back(AddStar(row, i));
  Button& rate = kit::AddButton(popup.body, "Rate", "Rate");

  constexpr TextStyle kLinkStyle = theme::kCaption.Sized(46);
  Node& links = kit::AddRow(popup.body, 24);
  Button& later = kit::AddLink(links, "Later", "Maybe later", kLinkStyle).button;
  Button& never = kit::AddLink(links, "Never", "Don't ask again", kLinkStyle).button;
  return {layer.Add<RatingPopupView>(std::move(stars), rate), AddThanks(screen), later, never};
}

}  // namespace brim
