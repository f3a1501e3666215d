// What the counters of coins, lives and tickets share: a pill that is redrawn on events and that bounces when a reward
// particle lands on its icon. A counter builds its own look, so its owner only adds it and, later, calls Init:
//
//   auto& coins = kit::AddNode(bar, "Coins", CounterPanel::kSize, {190, -90, anchor::kTopLeft}).Add<UICurrencyPanel>();
#pragma once

#include "core/pools/punchable.h"
#include "interface/framework/kit/indicators.h"
#include "interface/framework/ui_panel.h"

namespace brim {

class Button;
class ParticleImage;

class CounterPanel : public UIPanel, public IPunchable {
 public:
  static constexpr Vec2 kSize{330, 76};

  // Subscribes and draws.
  void Init() override;
  virtual void UpdateContent() = 0;

  void PlayPunchEffect() override;
  Node& GetTargetTransform() override { return pill_.icon.node(); }

  const std::string& text() const { return pill_.label.text(); }
  const Sprite& icon() const { return pill_.icon.sprite(); }
  bool IsPlusShown() const;

 protected:
  // With a `sparkle` colour, every punch throws sparks.
  explicit CounterPanel(std::string_view art, std::optional<Color> sparkle = {});

  // To the event that announces a change of what is counted.
  virtual Subscription SubscribeToChanges() = 0;
  void OnDestroy() override { changes_.Reset(); }

  // Hidden until ShowPlus.
  Button& AddPlusButton(std::string name);
  void ShowPlus(bool shown);
  const kit::Pill& pill() const { return pill_; }

 private:
  kit::Pill pill_;
  Vec2 label_position_;
  Vec2 label_size_;
  ParticleImage* punch_vfx_ = nullptr;
  Button* plus_button_ = nullptr;
  Subscription changes_;
};

}  // namespace brim
