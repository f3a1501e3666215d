/*
 * Builds the pieces of the disc and places them round it. CreateBonus hangs a stand with icon and
 * amount at a fixed distance from a piece node, and the widget sits on that outer node. Turning
 * the outer node in SetPosition therefore swings the picture round the disc's centre, while
 * separators turn by the same steps with the opposite sign.
 */
#include "shop/wheel/wheel_of_fortune_bonus.h"

#include "interface/framework/kit/kit.h"
#include "platform/tween/tween.h"
#include "shop/rewards/reward_data.h"

namespace brim {
namespace {

// From the disc's centre to the middle of a piece's picture, and its size, in the disc's units.
constexpr float kBonusRadius = 262;
constexpr float kBonusIconSize = 132;
// The icon is raised by 14 and the amount lowered by 78, so their middles stand 92 units apart.
constexpr float kAmountDrop = 78;

}  // namespace

Sprite WheelOfFortuneBonus::Icon() const { return reward_data_.image; }

std::string WheelOfFortuneBonus::ReadableAmount(int amount) const { return reward_data_.ReadableAmount(amount); }

UIWheelOfFortuneBonusBase& WheelOfFortuneBonus::CreateBonus(Node& parent, const WheelOfFortuneBonusData& data) const {
  Node& piece = kit::AddNode(parent, "Bonus_" + name_, {});
  Node& stand = kit::AddNode(piece, "Stand", Vec2(kBonusIconSize), {0, kBonusRadius});
  Image& icon = kit::AddIcon(stand, Icon(), kBonusIconSize, {0, 14});
  Text& text = kit::AddLabel(stand, "", theme::kNumber.Sized(48), {0, -kAmountDrop});
  auto& widget = piece.Add<UIWheelOfFortuneBonusDefault>(icon, text);
  widget.SetBonus(data);
  return widget;
}

// Keeps its own copy of the record and reads through its `bonus` pointer, which must be set.
// CreateBonus relies on this call to fill the label it made empty.
void UIWheelOfFortuneBonusBase::SetBonus(const WheelOfFortuneBonusData& bonus_data) {
  bonus_data_ = bonus_data;
  const WheelOfFortuneBonus& bonus = *bonus_data.bonus;
  icon_.node().SetActive(bonus.use_icon);
  icon_.SetSprite(bonus.Icon());
  text_.node().SetActive(bonus.use_text);
  text_.SetText(bonus.ReadableAmount(bonus_data.amount));
}

// `max` must be above 0. Piece 2 of 8 stands at -90 degrees.
void UIWheelOfFortuneBonusBase::SetPosition(int index, int max) {
  node().SetAngle(-360.0f / static_cast<float>(max) * static_cast<float>(index));
}

void UIWheelOfFortuneBonusBase::StyleAmount(const TextStyle& style) { kit::ApplyStyle(text_, style); }

void UIWheelOfFortuneBonusBase::TriggerGetBonus() {
  tween::PunchScale(icon_.node(), Vec3(0.35f), 0.6f);
  onGetBonus();
}

void UIWheelOfFortuneBonusBase::Show() {
  tween::PunchScale(node(), Vec3(0.2f), 0.4f);
  onShow();
}

void UIWheelOfFortuneSeparator::SetPosition(int index, int max) {
  node().SetAngle(360.0f / static_cast<float>(max) * static_cast<float>(index));
}

}  // namespace brim
