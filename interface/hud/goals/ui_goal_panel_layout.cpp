/*
 * Builds the node tree of the title and the goal card, and hands back references to the parts that
 * UIGoalPanel changes later. The order of the steps matters: the vignette has to exist before the
 * moves panel that fades it, and the tray before the animator that takes its position as home.
 * BuildGoalCounterItem and FitGoalRow serve the goal row, whose items come later from the pool.
 */
#include "interface/hud/goals/ui_goal_panel_layout.h"

#include "interface/framework/floating_texts/floating_text.h"
#include "interface/framework/kit/kit.h"
#include "interface/hud/goals/goal_items.h"
#include "interface/hud/goals/ui_moves_panel.h"
#include "interface/hud/vignette.h"
#include "platform/animation/animator.h"

namespace brim {
namespace {

constexpr float kCardTop = -172;
// Also the tray's first inset, so widening the moves area narrows the tray by as much.
constexpr float kMovesWidth = 240;
constexpr float kRim = 18;
constexpr float kLip = 12;
constexpr float kGoalRowWidth = 750;
constexpr Vec2 kGoalItemSize{184, 150};
constexpr float kRevealDrop = 560;
constexpr float kRevealScale = 1.22f;

// The background lies 5 inside the outline, which shows around it as a rim. The last side is wider
// by the lip, 5 + 12 = 17 on the card. Taking 5 off the radius as well, 56 to 51 there, keeps the
// two corners parallel.
GoalPanelLayout::Slab AddSlab(Node& node, float radius, float lip) {
  constexpr float kEdge = 5;
  Image& outline = node.Add<Image>().SetRadius(radius).SetShadow(theme::kInk.WithAlpha(0.25f), {0, -8}, 12);
  Image& background = kit::AddLayer(node, "Background", {kEdge, kEdge, kEdge, kEdge + lip}).Add<Image>();
  background.SetRadius(radius - kEdge).SetGradient(kWhite, Color::Hex(0xdcdcdc));
  return {outline, background};
}

Text& AddTitle(Node& safe_area) {
  Node& title = kit::AddRow(safe_area, 18, {42, kTitleRowY, anchor::kTop});
  kit::AddLabel(title, "Level", theme::kHeading.Sized(68));
  // Only this second label is returned. It stays empty until the panel writes the level number.
  return kit::AddLabel(title, "", theme::kHeading.Sized(68));
}

UIMovesPanel& AddMoves(Node& face, Image& vignette) {
  Node& moves = kit::AddNode(face, "Moves", {kMovesWidth, 170}, {kMovesWidth / 2 + 2, 0, anchor::kLeft});
  return moves.Add<UIMovesPanel>(UIMovesPanel::Parts{
      .header_text = kit::AddFittedLabel(moves, "MOVES", {40, theme::kCream}, 200, {0, 60}),
      .left_move_text = kit::AddFittedLabel(moves, "", theme::kBanner.Sized(116), 200, {0, -20}),
      .endless_image = kit::AddIcon(moves, "icons/endless", 140, {0, -24}),
      .vignette_image = vignette,
  });
}

UIGoalProgressItem& AddProgress(Node& tray) {
  Node& node = kit::AddNode(tray, "Progress", {640, 80});
  kit::ProgressBar& bar = kit::AddProgressBar(node, node.Size());
  return node.Add<UIGoalProgressItem>(kit::AddIcon(node, "goals/rainbow", 136, {0, 0, anchor::kLeft}), bar);
}

// The tray leaves the card for the middle of the board, under a heading that it drops on the way back.
Animator& AddReveal(Node& tray) {
  Node& heading = kit::AddRibbon(tray, "Your goal", Tone::Event, {420, 110}, {0, 44, anchor::kTop}).plate.node();
  // Read before any state can move the tray, as both states bring it back to this position.
  const Vec3 home = tray.position();
  const Vec3 shown(0, -kRevealDrop, 0);
  Animator& animator = tray.Add<Animator>();
  animator.AddState(GoalPanelLayout::ANIMATOR_ROOT)
      .Position(tray, {{0, home}})
      .Scale(tray, {{0, 1}})
      .Scale(heading, {{0, 0}});
  // The tray pops up to 1.22 within 0.35 seconds, holds until 1.25 and is home at 1.6, where it
  // dips to 0.96 before settling at 1. The heading has shrunk away by 1.4. The last keys equal the
  // values of the root state, so the switch to it does not show.
  animator.AddState(GoalPanelLayout::ANIMATOR_REVEAL, 1.7f)
      .Position(tray, {{0, shown}, {1.25f, shown}, {1.6f, home, Ease::InBack}})
      .Scale(tray, {{0, 0}, {0.35f, kRevealScale, Ease::OutBack}, {1.25f, kRevealScale}, {1.6f, 0.96f}, {1.7f, 1}})
      .Scale(heading, {{0, 1}, {1.2f, 1}, {1.4f, 0}})
      .Then(GoalPanelLayout::ANIMATOR_ROOT);
  // Without this the heading would be visible before the first level starts.
  animator.Play(GoalPanelLayout::ANIMATOR_ROOT);
  return animator;
}

}  // namespace

GoalPanelLayout BuildGoalPanelLayout(Node& screen) {
  Image& vignette = AddVignette(screen);
  Node& safe_area = kit::AddSafeArea(screen);
  Text& level_text = AddTitle(safe_area);

  // The size is left empty here and set by UIGoalPanel::ArrangeGoals. With the pivot at the top,
  // the upper edge stays put and a card with two rows grows downwards.
  Node& card_node = kit::AddNode(safe_area, "Card", {}, {0, kCardTop, anchor::kTop}).SetPivot(anchor::kTop);
  const auto card = AddSlab(card_node, 56, kLip);
  SetFloatingTextCeiling(card.outline.node());
  Node& face = card.background.node();
  UIMovesPanel& moves = AddMoves(face, vignette);

  // Measured from the face, which already lies 5 inside the card's outline: 13 more puts the tray
  // 18 from the edge, the lip not counted.
  const Insets tray_insets{kMovesWidth, kRim - 5, kRim - 5, kRim - 5};
  // Has the tray's exact shape but stays behind, so a dark recess marks its place while the reveal
  // holds the tray over the board.
  kit::AddLayer(face, "Socket", tray_insets).Add<Image>(theme::kInk.WithAlpha(0.35f)).SetRadius(40);
  Node& tray = kit::AddLayer(face, "Tray", tray_insets);
  tray.Add<Image>(kWhite)
      .SetRadius(40)
      .SetGradient(Color::Hex(0xfffdf5), Color::Hex(0xffedc8))
      .SetShadow(theme::kInk.WithAlpha(0.35f), {0, -4}, 10);
  Node& goals = kit::AddRow(tray, 0).SetName("Goals");
  UIGoalProgressItem& progress = AddProgress(tray);
  Animator& animator = AddReveal(tray);

  Node& badge_node = kit::AddNode(card_node, "Difficulty", {260, 58}, {42, 8, anchor::kTop});
  const auto badge = AddSlab(badge_node, Image::kRound, 3);
  Text& badge_text = kit::AddFittedLabel(badge.background.node(), "", theme::kNumber.Sized(36), 220, {0, 1});
  return {level_text, card, badge, badge_text, moves, goals, progress, animator};
}

void BuildGoalCounterItem(Node& node) {
  node.SetSize(kGoalItemSize);
  // The sprite is empty until UIGoalCounterItem::Init sets the goal's icon.
  Image& icon = kit::AddIcon(node, Sprite(), 140, {-14, 6});
  Text& counter = kit::AddFittedLabel(node, "", theme::kNumber.Sized(64), 116, {40, -42});
  // Lies almost on top of the counter, which works because UpdateCounterText shows only one of
  // them at a time.
  Node& check = kit::AddPlate(node, Tone::Go, Vec2(76), {.radius = Image::kRound, .lip = 4}, {40, -36}).node();
  kit::AddIcon(check, "icons/check", 54, {0, 2});
  node.Add<UIGoalCounterItem>(UIGoalCounterItem::Parts{icon, counter, check});
}

void FitGoalRow(Node& goals_parent) {
  const float width = kGoalItemSize.x * static_cast<float>(goals_parent.children().size());
  // The larger of the two widths keeps a short row from being blown up, and an empty one from
  // dividing by zero. Four items are 736 wide and keep scale 1; five are 920 wide and shrink to
  // about 0.82.
  goals_parent.SetScale(kGoalRowWidth / std::max(width, kGoalRowWidth));
}

}  // namespace brim
