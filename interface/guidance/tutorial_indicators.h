// The pointers that a tutorial shows: a hand that taps, an arrow that nudges, a text. Each fades in after its delay and
// fades out when killed, then goes. They are drawn over the level, pinned to a point of the world or of the play area;
// the latter stays on its cell and lane whatever the area's scale.
#pragma once

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/scene/node.h"

namespace brim {

class Animator;
class CanvasGroup;
struct TutorialIndicatorData;

class BaseIndicatorComponent : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  // `canvas_group` shows and hides the pointer; `whole`, when given, also covers what it shows beside it, and fades
  // when the pointer is killed.
  BaseIndicatorComponent(CanvasGroup& canvas_group, float destroy_delay, CanvasGroup* whole = nullptr)
      : canvas_group_(canvas_group), whole_(whole ? *whole : canvas_group), destroy_delay_(destroy_delay) {}

  virtual void Init() {}
  void PlayRevealAnimation(float start_delay) { UpdateVisualState(true, start_delay); }
  // Replaces any fade under way.
  void UpdateVisualState(bool visual_state, float start_delay);
  // Fades out and destroys the pointer after its delay. Asked again while going, it changes nothing.
  void Kill();

  // Where it points, in the world or in the play area's own units.
  void SetAnchor(Vec3 position, bool in_play_area) {
    anchor_ = position;
    in_play_area_ = in_play_area;
  }

 protected:
  virtual void OnVisualStateUpdateStarted(bool /*visual_state*/) {}
  virtual void OnVisualStateUpdateCompleted(bool /*visual_state*/) {}
  void OnDestroy() override;

 private:
  void OnLateUpdate() override;

  CanvasGroup& canvas_group_;
  CanvasGroup& whole_;
  float destroy_delay_;
  Vec3 anchor_{0};
  bool in_play_area_ = false;
  bool is_killed_ = false;
};

class ArrowIndicatorComponent final : public BaseIndicatorComponent {
 public:
  using BaseIndicatorComponent::BaseIndicatorComponent;
};

class TextIndicatorComponent final : public BaseIndicatorComponent {
 public:
  using BaseIndicatorComponent::BaseIndicatorComponent;
};

// Taps while shown. While the player drags the stack it steps aside for its hint.
class HandIndicatorComponent final : public BaseIndicatorComponent {
 public:
  HandIndicatorComponent(CanvasGroup& canvas_group, float destroy_delay, CanvasGroup& whole, Animator& animator,
                         CanvasGroup& text_canvas_group)
      : BaseIndicatorComponent(canvas_group, destroy_delay, &whole),
        animator_(animator),
        text_canvas_group_(text_canvas_group) {}

  void Init() override;

 private:
  void OnVisualStateUpdateStarted(bool visual_state) override;
  void OnDestroy() override;
  void FadeText(float alpha);

  Animator& animator_;
  CanvasGroup& text_canvas_group_;
  Subscriptions subscriptions_;
};

// A copy of the pointer that `data` names, placed, turned, scaled, initialised and fading in.
BaseIndicatorComponent& CreateIndicator(const TutorialIndicatorData& data);

}  // namespace brim
