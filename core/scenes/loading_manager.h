// The curtain that hides every change of scene or level. It is made in the first scene and kept.
#pragma once

#include "core/common/singleton.h"
#include "platform/tween/tween.h"

namespace brim {

class CanvasGroup;

class LoadingManager : public Singleton<LoadingManager> {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  // Fades everything under its node. `loading_icon_animation` is an endless tween that plays while the curtain shows.
  explicit LoadingManager(Tween loading_icon_animation = {});

  // Each stops the running fade and goes on from the opacity it had reached.
  void Open();
  void Close();
  // From the start of a fade-in to the start of the next fade-out.
  bool IsActive() const { return is_active_; }

 private:
  Tween FadeTo(float alpha);

  Tween loading_icon_animation_;
  CanvasGroup& canvas_group_;
  bool is_active_ = false;
};

}  // namespace brim
