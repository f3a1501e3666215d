#include "shop/wheel/ui_wheel_of_fortune_layout.h"

#include <cmath>
#include <vector>

#include "interface/framework/kit/kit.h"
#include "shop/wheel/wheel_of_fortune_bonus.h"
#include "shop/wheel/wheel_rim_lights.h"

namespace brim {
namespace {

constexpr float kDiscSize = 760;
constexpr int kBulbCount = 24;
constexpr float kBulbRadius = 400;
constexpr float kBulbSize = 34;
constexpr float kArrowSize = 170;
constexpr float kHubSize = 150;
constexpr float kSeparatorWidth = 8;
// The disc is painted in eight pieces.
constexpr int kPainted = 8;
// White outlined in ink on the bright suits; on the pale gold of the bought wheel white is lost, so ink with a pale
// lip.
constexpr TextStyle kAmountStyle = theme::kNumber.Sized(48);
constexpr TextStyle kGoldenAmountStyle = kAmountStyle.Colored(theme::kInk).Outlined(theme::kCream);

}  // namespace

UIWheelOfFortuneLayout BuildWheelOfFortuneLayout(Node& parent, bool golden) {
  Node& root = kit::AddNode(parent, "Wheel", Vec2(kWheelSize));
  kit::AddIcon(root, golden ? "wheel/rim_gold" : "wheel/rim", kWheelSize);

  std::vector<Image*> bulbs;
  for (int i = 0; i < kBulbCount; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kBulbCount;
    bulbs.push_back(
        &kit::AddIcon(root, "wheel/bulb", kBulbSize, {kBulbRadius * std::sin(angle), kBulbRadius * std::cos(angle)}));
  }
  auto& lights = root.Add<WheelRimLights>(std::move(bulbs));

  Node& disc = kit::AddIcon(root, golden ? "wheel/disc_gold" : "wheel/disc", kDiscSize).node().SetName("Disc");
  for (int i = 0; i < kPainted; ++i) {
    Node& separator = kit::AddNode(disc, "Separator", {});
    separator.Add<UIWheelOfFortuneSeparator>().SetPosition(i, kPainted);
    Node& boundary = kit::AddNode(separator, "Half", {}).SetAngle(180.0f / kPainted);
    kit::AddNode(boundary, "Line", {kSeparatorWidth, kDiscSize / 2 - 20}, {0, kDiscSize / 4})
        .Add<Image>(kWhite)
        .SetRadius(kSeparatorWidth / 2);
  }
  Node& bonus_root = kit::AddNode(disc, "Bonuses", {});
  kit::AddIcon(root, "wheel/hub", kHubSize);
  Node& arrow = kit::AddNode(root, "Arrow", Vec2(kArrowSize), {0, kWheelSize / 2 - 40});
  // The arrow turns about its top, where it is pinned.
  kit::AddIcon(arrow, "wheel/arrow", kArrowSize, {0, -kArrowSize * 0.3f});
  return {root, disc, bonus_root, arrow, lights, golden ? kGoldenAmountStyle : kAmountStyle};
}

}  // namespace brim
