// What a wheel is made of: the kinds of bonus that can stand on it, each with the shop reward that grants it, the
// record of one piece of a wheel, and the widget that shows a piece on the disc.
#pragma once

#include <string>
#include <vector>

#include "core/player/rewards.h"
#include "interface/framework/kit/theme.h"
#include "platform/draw/sprite.h"
#include "platform/scene/node.h"

namespace brim {

class Image;
class RewardData;
class Text;
class UIWheelOfFortuneBonusBase;
class WheelOfFortuneBonus;

struct WheelOfFortuneBonusData {
  // How it looks and which shop reward grants it. Never none.
  const WheelOfFortuneBonus* bonus = nullptr;
  int amount = 0;
  // Its share of the chances, beside the others'.
  float weight = 0;
  // May stay hidden until the opening turn reveals it.
  bool can_be_hidden = false;
  // Stands under the arrow while the wheel is at rest.
  bool is_arrow_start = false;
};

// One kind of bonus. The wheel's manager finds a kind by its reward type.
class WheelOfFortuneBonus {
 public:
  WheelOfFortuneBonus(std::string name, RewardType reward_type, const RewardData& reward_data)
      : name_(std::move(name)), reward_type_(reward_type), reward_data_(reward_data) {}

  const std::string& name() const { return name_; }
  RewardType GetRewardType() const { return reward_type_; }
  const RewardData& GetRewardData() const { return reward_data_; }
  Sprite Icon() const;
  std::string ReadableAmount(int amount) const;

  // A widget under `parent`, showing the bonus.
  UIWheelOfFortuneBonusBase& CreateBonus(Node& parent, const WheelOfFortuneBonusData& data) const;

  bool use_icon = true;
  bool use_text = true;

 private:
  std::string name_;
  RewardType reward_type_;
  const RewardData& reward_data_;
};

// A piece on the disc: the bonus's icon and amount, standing out from the disc's centre along the piece's middle.
class UIWheelOfFortuneBonusBase : public Component {
 public:
  UIWheelOfFortuneBonusBase(Image& icon, Text& text) : icon_(icon), text_(text) {}

  virtual void SetBonus(const WheelOfFortuneBonusData& bonus_data);
  // The piece at `index` of `max` turns by -360 / max * index.
  virtual void SetPosition(int index, int max);
  // The bonus has been won.
  virtual void TriggerGetBonus();
  void Show();
  void StyleAmount(const TextStyle& style);

  const WheelOfFortuneBonusData& BonusData() const { return bonus_data_; }
  bool IsArrowStart = false;
  bool CanBeHidden = false;

  Signal<> onShow;
  Signal<> onGetBonus;

 private:
  Image& icon_;
  Text& text_;
  WheelOfFortuneBonusData bonus_data_;
};

class UIWheelOfFortuneBonusDefault final : public UIWheelOfFortuneBonusBase {
 public:
  using UIWheelOfFortuneBonusBase::UIWheelOfFortuneBonusBase;
};

// A line between two pieces. The disc's builder places one at each boundary.
class UIWheelOfFortuneSeparator : public Component {
 public:
  // Turns by +360 / max * index: the boundary after piece `index` on a disc turned the other way.
  virtual void SetPosition(int index, int max);
};

}  // namespace brim
