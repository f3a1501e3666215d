// Shrinks a graphic while its button is held and springs it back on release. It goes on the button's node; a button
// that cannot be pressed does not shrink, and one that stopped being pressable while held still springs back.
#pragma once

#include "platform/base/ref.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

class Button;

class ButtonBumpOnPress : public Component, public PressHandler {
 public:
  static constexpr float kPressSeconds = 0.2f;

  ButtonBumpOnPress(Button& button, Node& animated_transform, float bump_percentage = 0.8f, float bump_duration = 0.2f)
      : button_(button),
        animated_transform_(animated_transform),
        bump_percentage_(bump_percentage),
        bump_duration_(bump_duration) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Release(); }
  void OnPointerUp(const PointerEvent&) override { Release(); }

 protected:
  void OnDestroy() override { bump_animation_.Kill(); }

 private:
  void Release();

  Button& button_;
  Ref<Node> animated_transform_;
  float bump_percentage_;
  float bump_duration_;
  Tween bump_animation_;
  bool is_initialized_ = false;
  bool is_shrunk_ = false;
  Vec3 initial_size_{1};
};

}  // namespace brim
