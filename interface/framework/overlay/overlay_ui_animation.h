// How an overlay screen comes and goes. A transition that is overtaken by another need not call back.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

// No animation: every transition calls back at once.
class OverlayUIAnimationBase {
 public:
  virtual ~OverlayUIAnimationBase() = default;

  // Stops whatever moves.
  virtual void Init() {}
  virtual void Show(Action on_completed) { on_completed(); }
  virtual void Hide(Action on_completed, bool /*immediately*/) { on_completed(); }
  virtual void SuspendToBackground(Action on_completed, bool can_stay_visible);
  virtual void ResumeToForeground(Action on_completed, bool can_stay_visible);
};

// The contents spring in and shrink away while the screen fades. The bump's end is the transition's.
class OverlayUIAnimationBump : public OverlayUIAnimationBase {
 public:
  explicit OverlayUIAnimationBump(const OverlayUIScreenReferences& references) : references_(references) {}

  void Init() override;
  void Show(Action on_completed) override;
  void Hide(Action on_completed, bool immediately) override;

 private:
  void PlayHolderBumpAnimation(bool visible, float seconds, Action on_completed);

  const OverlayUIScreenReferences& references_;
  Tween fade_;
  Tween bump_;
};

}  // namespace brim
