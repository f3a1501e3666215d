// The base of the in-scene panels: opened and closed by fading one canvas group. The latest request wins, and asking
// for the state a panel is already in runs the whole change again.
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace brim {

class CanvasGroup;

// The node's canvas group, added if it has none.
CanvasGroup& CanvasGroupOn(Node& node);
inline TweenId PanelFadeId(const Component& panel) { return {panel, "_UpdateCanvasState"}; }

class UIPanel : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  // Uses the canvas group on its node, adding one when there is none. A panel that does not start open is transparent
  // and lets touches through.
  explicit UIPanel(bool starts_open = true);

  // Reads the state from the group's alpha. Owners call it once, before the first Open or Close.
  virtual void Init();
  virtual void Open(bool with_animation);
  virtual void Close(bool with_animation);
  virtual void UpdateVisualState(bool state, bool with_animation);

  // The state last asked for.
  bool GetState() const { return state_; }
  // The state last reached; it lags while a fade runs.
  bool GetDelayedState() const { return delayed_state_; }
  CanvasGroup& canvas_group() const { return canvas_group_; }

  // For subclasses to raise.
  Signal<> OnClose;

 protected:
  virtual void OnVisualStateUpdatedStarted(bool /*state*/) {}
  virtual void OnVisualStateUpdatedCompleted(bool /*state*/) {}
  // At the end of every Open call.
  virtual void OnOpening() {}
  // These two follow animated changes only.
  virtual void OnClosed() {}
  virtual void OnOpened() {}

 private:
  CanvasGroup& canvas_group_;
  bool state_ = false;
  bool delayed_state_ = false;
};

}  // namespace brim
