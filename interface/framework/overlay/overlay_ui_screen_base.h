// The base of every full-screen pop-up. Its constructor builds what they all share; a screen fills contents():
//
//   node()          the canvas and the screen itself; always active
//     root()        the canvas group; active only while the screen is drawn
//       backdrop()  dims and blocks what lies behind
//       contents()  fills the screen; bumps in and out
//
// Screens are shown through OverlayUIManager and may hide themselves. Transitions complete in the order they were asked
// for. A screen that is hiding blocks touches but takes no presses.
#pragma once

#include <memory>
#include <vector>

#include "interface/framework/overlay/overlay_ui_close_button.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {

class Canvas;
class CanvasGroup;
class OverlayUIAnimationBase;

struct OverlayOptions {
  // For a screen that stands on the backdrop without a plate of its own, so that no button behind reads through it.
  static constexpr float kDeepDim = 0.92f;

  // The backdrop's opacity.
  float dim = 0.8f;
  // When false, touches that miss the screen's own widgets reach what lies behind.
  bool blocks_touches = true;
  // A tap on the backdrop acts as a close button.
  bool backdrop_closes = false;
  // When false, every transition completes inside the call that starts it.
  bool animated = true;
  // Stays drawn behind a screen that suspends it.
  bool stays_visible = false;
};

// The parts that transitions work on.
struct OverlayUIScreenReferences {
  Canvas& canvas;
  CanvasGroup& canvas_group;
  Node& root;
  Node& backdrop;
  Node& contents_holder;
};

class OverlayUIScreenBase : public Component {
 public:
  explicit OverlayUIScreenBase(OverlayOptions options = {});
  ~OverlayUIScreenBase() override;

  // Puts the screen away. The manager calls it once the services exist, which they do not yet in the constructor.
  virtual void Init();
  virtual void SetCanvasOrderLayer(int order);

  // Completion: OnShowCompleted, the callback, the event.
  virtual void Show(Action on_completed = {});
  // Completion: the event (on which the manager brings the next screen forward), the callback, OnHideCompleted. Asked
  // again while hiding, it adds the callback to the hide under way.
  virtual void Hide(Action on_completed = {}, bool immediately = false);
  // Completion: OnResumeToForegroundCompleted, the callback, the event.
  virtual void ResumeToForeground(Action on_completed = {});
  // Completion: the callback, the event, OnSuspendToBackgroundCompleted.
  virtual void SuspendToBackground(Action on_completed = {});
  // The screen has left the queue without coming forward. No hide follows, so an override undoes here what Show did
  // if IsSuspendedOnBackground, before it calls the base.
  virtual void ClearFromQueue();

  // Real time. Every Hide cancels it; a suspended screen leaves the queue when it fires.
  virtual void SetAutoHideAfterTimer(float seconds);
  // Hides the screen if it is in front.
  virtual void HideFromCloseButtonPressed();

  // Whether this is the manager's front screen.
  bool IsVisible() const;
  bool IsHiding() const { return phase_ == Phase::Hiding; }
  bool IsSuspendedOnBackground() const { return is_suspended_on_background_; }
  bool CanStayVisibleOnBackgroundSuspension() const { return stays_visible_; }

  const OverlayUIScreenReferences& references() const { return references_; }
  Node& root() const { return references_.root; }
  Node& backdrop() const { return references_.backdrop; }
  Node& contents() const { return references_.contents_holder; }
  // OptionalCloseUI().Add(button) makes a button close the screen.
  OverlayUICloseButton& OptionalCloseUI() { return close_ui_; }

  Signal<> OnShowCompletedEvent;
  Signal<> OnHideCompletedEvent;
  Signal<> OnSuspendToBackgroundCompletedEvent;
  Signal<> OnResumeToForegroundCompletedEvent;

 protected:
  // Overrides call the base.
  virtual void OnShowCompleted();
  virtual void OnHideCompleted();
  virtual void OnResumeToForegroundCompleted();
  virtual void OnSuspendToBackgroundCompleted();
  // The root was switched on or off.
  virtual void OnVisualStateUpdated(bool /*state*/) {}
  virtual void OnAutoHideAfterTimerCompleted();
  virtual void SetRootActive(bool is_active);

 private:
  friend class OverlayUIManager;
  // Where the latest transition leads.
  enum class Phase { Away, Forward, Suspended, Hiding };
  struct Transition {
    int number;
    Action complete;
  };

  // Returns what the animation calls at its end.
  Action BeginTransition(Phase phase, Action complete);
  void CompleteTransitionsUpTo(int number);
  void FinishHiding();
  void SettleInFront();
  void PutAway();

  OverlayUIScreenReferences references_;
  std::unique_ptr<OverlayUIAnimationBase> animation_handler_;
  OverlayUICloseButton close_ui_;
  bool stays_visible_;
  bool is_suspended_on_background_ = false;
  Phase phase_ = Phase::Away;
  std::vector<Transition> transitions_;
  int transition_count_ = 0;
  std::vector<Action> hide_callbacks_;
  Tween auto_hide_tween_;
};

}  // namespace brim
