// Two ways to suit a 9:16 layout to a taller screen. Both judge the screen once, when they start.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace brim {

// Lowers containers clear of the camera that tall phones have in their screen.
class iOSCameraSafeAreaHelper : public Component {
 public:
  // A negative padding does nothing.
  explicit iOSCameraSafeAreaHelper(std::vector<Ref<Node>> containers, float padding = 90)
      : containers_(std::move(containers)), padding_(padding) {}

 private:
  void OnStart() override;

  std::vector<Ref<Node>> containers_;
  float padding_;
};

// Shrinks a full-screen layout by as much as the screen is narrower than 9:16.
class UIRatioRescale : public Component {
 public:
  enum class VerticalAnchor { Top, Center, Bottom, FullHeight };
  enum class HorizontalAnchor { Center, FullWidth };
  static constexpr float kDefaultRatio = 0.5625f;

  // Without a container it works on its own node.
  explicit UIRatioRescale(VerticalAnchor vertical = VerticalAnchor::Center,
                          HorizontalAnchor horizontal = HorizontalAnchor::Center, Node* container = nullptr)
      : container_(container ? *container : node()), vertical_anchor_(vertical), horizontal_anchor_(horizontal) {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFocusChanged(bool has_focus) override { is_focus_ = has_focus; }
  void OnPauseChanged(bool paused) override { is_paused_ = paused; }
  void Rescale();

  Node& container_;
  VerticalAnchor vertical_anchor_;
  HorizontalAnchor horizontal_anchor_;
  bool is_focus_ = true;
  bool is_paused_ = false;
  float aspect_ = kDefaultRatio;
};

}  // namespace brim
