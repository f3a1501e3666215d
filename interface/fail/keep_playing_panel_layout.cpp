/*
 * Builds the node tree of the keep-playing pop-up once and hands back references to the parts that
 * change later. The three bodies are sibling columns in one popup body, and nothing here hides any
 * of them, so the screen must switch them on and off itself. Counts, titles and icons start out
 * empty and are filled through UIReviveBonusItem::Setup.
 */
#include "interface/fail/keep_playing_panel_layout.h"

#include <fmt/format.h>

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/lives/win_streak_warning.h"

namespace brim {
namespace {

// Fixes the number of extra tiles per row: both lists of extras have two entries whatever an offer
// holds, so code that fills them must not index past that.
constexpr int kMaxExtras = 2;
constexpr float kMainItemSize = 280;
constexpr float kExtraSize = 156;
constexpr float kItemsHeight = 380;

// The part of a body that the items stand in, before the rays.
Node& AddItemRow(Node& body) {
  Node& stage = kit::AddNode(body, "Items", {kit::kPopupBodyWidth, kItemsHeight});
  return kit::AddRow(stage, 0);
}

// Returns the inner disc, not the outer item, so what callers put on it shares its Pulse while the
// rays stay outside. The rays measure 280 * 1.45 = 406 against a disc of 264, so they reach out
// around it.
Node& AddMainItem(Node& row) {
  Node& item = kit::AddNode(row, "Main", Vec2(kMainItemSize));
  kit::AddSunburst(item, kMainItemSize * 1.45f);
  Node& disc = kit::AddBadge(item, "", Tone::Neutral, kMainItemSize - 16, {}).node;
  disc.Add<kit::Pulse>(0.05f, 1.6f);
  return disc;
}

UIReviveBonusItem AddMovesItem(Node& row) {
  Node& disc = AddMainItem(row);
  const Color edge = theme::PaletteOf(Tone::Neutral).edge;
  // The icon has size 0 because this item shows a number instead, yet UIReviveBonusItem holds a
  // reference that must be bound and that Setup writes to.
  return {disc, "+", kit::AddFittedLabel(disc, "", {132, kWhite, edge}, 210, {-4, 28}),
          kit::AddLabel(disc, "", {44, kWhite, edge}, {0, -62}), kit::AddIcon(disc, Sprite(), 0)};
}

std::vector<ReviveExtra> AddExtras(Node& row) {
  std::vector<ReviveExtra> extras;
  for (int i = 0; i < kMaxExtras; ++i) {
    // The plus is a node of its own in the row, so hiding a tile does not hide it; that is why
    // ReviveExtra carries both.
    Node& plus = kit::AddNode(row, "Plus", {});
    kit::AddPlusSign(plus, 64);
    Node& tile = kit::AddCard(row, Tone::Frame, Vec2(kExtraSize)).node();
    Image& icon = kit::AddIcon(tile, Sprite(), 120, {0, 12});
    extras.push_back({plus,
                      {tile, "x", kit::AddFittedLabel(tile, "", theme::kHeading, kExtraSize, {0, -78}),
                       kit::AddLabel(tile, "", theme::kCaption, {0, 112}), icon}});
  }
  return extras;
}

}  // namespace

void UIReviveBonusItem::Setup(int count, std::string_view title, const Sprite& sprite) const {
  // Only the prefix is coloured: "+" and 5 give "<color=#FFDC30>+</color>5".
  count_text.SetText(fmt::format("<color=#FFDC30>{}</color>{}", count_prefix, count));
  title_text.SetText(title).node().SetActive(!title.empty());
  icon.SetSprite(sprite).node().SetActive(static_cast<bool>(sprite));
}

KeepPlayingLayout BuildKeepPlayingLayout(OverlayUIScreenBase& screen) {
  const kit::Popup popup = kit::AddPopup(screen, "", {.closable = false});

  Node& moves = kit::AddColumn(popup.body, 24).SetName("NoMoreMoves");
  Node& moves_row = AddItemRow(moves);
  const UIReviveBonusItem moves_item = AddMovesItem(moves_row);
  Node& sentence = kit::AddRow(moves, 14);
  kit::AddLabel(sentence, "Keep playing with", theme::kBody);
  Text& additional_moves = kit::AddLabel(sentence, "", theme::kBody.Colored(theme::PaletteOf(Tone::Neutral).lip));
  kit::AddLabel(sentence, "more moves", theme::kBody);

  Node& space = kit::AddColumn(popup.body, 24).SetName("NotEnoughSpace");
  Node& space_row = AddItemRow(space);
  Node& broom = AddMainItem(space_row);
  kit::AddIcon(broom, "icons/broom", 200).node().Add<kit::Wiggle>();
  // Its yellow number needs a dark ground.
  Node& banner = kit::AddWell(space, {kit::kPopupBodyWidth, 92}, theme::kFrame).node();
  Text& grid_full = kit::AddFittedLabel(banner, "", theme::kBody.Colored(kWhite), kit::kPopupBodyWidth - 48);

  Node& warning = kit::AddColumn(popup.body, 24).SetName("Warning");
  kit::AddShowcase(warning, "icons/flame", 340);
  kit::AddParagraph(warning, kWinStreakWarningText);

  kit::PlateButton& keep_playing = kit::AddButton(popup.body, "KeepPlaying", "");
  keep_playing.face().Add<kit::Shine>();
  const kit::Link give_up = kit::AddLink(popup.node, "GiveUp", "Give up");
  Node& offer_slot = kit::AddColumn(popup.node, 0).SetName("OfferSlot");

  // The values must follow the field order of KeepPlayingLayout, since two swapped nodes or texts
  // would still compile. AddExtras runs here, after the main items have been added, which puts the
  // extras behind them in each row.
  return {popup.title,
          moves,
          moves_item,
          AddExtras(moves_row),
          additional_moves,
          space,
          AddExtras(space_row),
          grid_full,
          warning,
          keep_playing,
          give_up.button,
          offer_slot,
          AddCornerCoins(screen.root())};
}

}  // namespace brim
