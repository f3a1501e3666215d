/*
 * Builds the node trees of the level map and hands back references to the parts that callers
 * change later. BuildLevelMap makes the column that stacks the badges, and BuildLevelBadge fills
 * one item's node with a trail and a badge. Show then switches a badge between the current and the
 * locked look. It also sets the size of the item's node, so a badge has no step in the column
 * until Show has run.
 */
#include "interface/menu/map/level_map_layout.h"

#include "interface/framework/kit/kit.h"
#include "platform/ui/hit_test.h"

namespace brim {
namespace {

constexpr float kBadgeSize = 176;
// The room along the trail that a badge takes.
constexpr float kLockedStep = 232;
constexpr float kCurrentStep = 320;
constexpr float kCurrentScale = 1.42f;
constexpr float kTrailWidth = 40;

}  // namespace

LevelBadgeLayout BuildLevelBadge(Node& node) {
  // From this badge's centre to the next one's, which is drawn over it.
  Node& trail = node.AddChild("Trail").SetAnchors({0.5f, 0.5f}, {0.5f, 1});
  // The anchors already stretch the trail over the upper half of the node, and this size is added
  // to that. A locked node gives 116 + 116 = 232, the current one 160 + 116 = 276, each the
  // distance to the centre of a locked badge above.
  trail.SetSize(kTrailWidth, kLockedStep / 2).SetPosition(0, kLockedStep / 4);
  trail.Add<Image>(theme::kCream).SetOutline(Color::Hex(0xd9a95c), 6);

  Node& badge = kit::AddNode(node, "Badge", Vec2(kBadgeSize));
  Node& glow = kit::AddNode(badge, "Glow", Vec2(kBadgeSize));
  kit::AddSunburst(glow, kBadgeSize * 2.1f, kWhite.WithAlpha(0.75f));
  kit::AddGlow(glow, kBadgeSize * 1.8f, Color::Hex(0xfff3a8));

  Node& root = kit::AddNode(badge, "Root", Vec2(kBadgeSize));
  Image& background = kit::AddIcon(root, "menu/badge_locked", kBadgeSize);
  Text& number = kit::AddFittedLabel(root, "", theme::kHeading.Sized(70), kBadgeSize * 0.62f, {0, 8});
  return {badge, root, glow, background, number, root.Add<kit::Pulse>(0.06f, 1.4f)};
}

void LevelBadgeLayout::Show(bool in_progress) const {
  // Only the badge is scaled. Its parent, the item's node, gets the larger step instead, so the
  // trail keeps its width.
  badge.SetScale(in_progress ? kCurrentScale : 1)
      .parent()
      ->SetSize(kBadgeSize, in_progress ? kCurrentStep : kLockedStep);
  glow.SetActive(in_progress);
  background_image.SetSprite(Sprite(in_progress ? "menu/badge_current" : "menu/badge_locked"));
  punch_animation.SetEnabled(in_progress);
}

LevelMapLayout BuildLevelMap(Node& node) {
  node.Add<HitArea>();
  Node& content = node.AddChild("Levels").SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom).SetSize(kBadgeSize, 0);
  content.Add<Column>(LineOptions{.fit = true, .reverse = true});

  Node& coming_soon = kit::AddNode(content, "ComingSoon", {kBadgeSize, kLockedStep});
  kit::AddRibbon(coming_soon, "Coming soon", Tone::Event, {420, 124});
  return {content, coming_soon};
}

}  // namespace brim
