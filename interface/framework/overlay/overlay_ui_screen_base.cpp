/*
 * Runs a pop-up's moves to the front, into suspension and out of sight. BeginTransition sets the
 * phase, queues a numbered completion and switches the root on; the animation's end then runs the
 * completions queued up to that number, oldest first. The hooks that settle the screen or put it
 * away check phase_, so an old transition finishing late does not undo a newer one.
 */
#include "interface/framework/overlay/overlay_ui_screen_base.h"

#include "interface/framework/overlay/overlay_ui_animation.h"
#include "interface/framework/overlay/overlay_ui_extensions.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

constexpr Color kBackdropColor = Color::Hex(0x1a1038);

OverlayUIScreenReferences BuildSkeleton(Node& node, const OverlayOptions& options) {
  Canvas& canvas = node.Add<Canvas>(OverlayUIManager::kInitialCanvasSortOrderIndex);
  Node& root = node.AddChild("Root").Stretch().SetActive(false);
  Node& backdrop = root.AddChild("Backdrop").Stretch();
  backdrop.Add<Image>(kBackdropColor.WithAlpha(options.dim)).SetRaycastTarget(options.blocks_touches);
  return {canvas, root.Add<CanvasGroup>(), root, backdrop, root.AddChild("Contents").Stretch()};
}

}  // namespace

// references_ is declared before animation_handler_, so it is already built when the bump
// animation takes it.
OverlayUIScreenBase::OverlayUIScreenBase(OverlayOptions options)
    : references_(BuildSkeleton(node(), options)),
      animation_handler_(options.animated ? std::make_unique<OverlayUIAnimationBump>(references_)
                                          : std::make_unique<OverlayUIAnimationBase>()),
      close_ui_(*this),
      stays_visible_(options.stays_visible) {
  if (options.backdrop_closes) close_ui_.SetBackgroundButton(backdrop().Add<Button>());
}

OverlayUIScreenBase::~OverlayUIScreenBase() = default;

// Preparing a screen again while it is up must not leave an invisible front that nobody can close.
void OverlayUIScreenBase::Init() {
  if (phase_ == Phase::Away) PutAway();
}

void OverlayUIScreenBase::SetCanvasOrderLayer(int order) { references_.canvas.SetOrder(order); }

void OverlayUIScreenBase::Show(Action on_completed) {
  // Ends a hide still under way, so that its callbacks run before this show begins.
  FinishHiding();
  Action complete = BeginTransition(Phase::Forward, [this, on_completed] {
    OnShowCompleted();
    Invoke(on_completed);
    OnShowCompletedEvent();
  });
  // Must follow BeginTransition, which has just made the group interactable; SettleInFront turns
  // presses on again.
  references_.canvas_group.SetAlpha(0).SetInteractable(false);
  animation_handler_->Show(std::move(complete));
}

void OverlayUIScreenBase::Hide(Action on_completed, bool immediately) {
  auto_hide_tween_.Kill();
  hide_callbacks_.push_back(std::move(on_completed));
  if (IsHiding()) return;

  Action complete = BeginTransition(Phase::Hiding, [this] {
    // Away is set before the listeners run: one that shows this screen again moves the phase to
    // Forward, and OnHideCompleted then leaves it up.
    if (IsHiding()) phase_ = Phase::Away;
    const std::vector<Action> callbacks = std::exchange(hide_callbacks_, {});
    // A failing listener must not leave the screen blocking the game.
    LogFailures(node().name(), OnHideCompletedEvent);
    for (const Action& callback : callbacks) LogFailures(node().name(), [&] { Invoke(callback); });
    OnHideCompleted();
  });
  references_.canvas_group.SetInteractable(false);
  animation_handler_->Hide(std::move(complete), immediately);
}

void OverlayUIScreenBase::SuspendToBackground(Action on_completed) {
  is_suspended_on_background_ = true;
  Action complete = BeginTransition(Phase::Suspended, [this, on_completed] {
    Invoke(on_completed);
    OnSuspendToBackgroundCompletedEvent();
    OnSuspendToBackgroundCompleted();
  });
  animation_handler_->SuspendToBackground(std::move(complete), stays_visible_);
}

void OverlayUIScreenBase::ResumeToForeground(Action on_completed) {
  // still_drawn is read after a running hide has put the screen away, and before BeginTransition
  // switches the root on, which would make it true for every stays_visible screen.
  FinishHiding();
  is_suspended_on_background_ = false;
  // One that hid itself while it was suspended has to be drawn in again.
  const bool still_drawn = stays_visible_ && root().active_self();
  Action complete = BeginTransition(Phase::Forward, [this, on_completed] {
    OnResumeToForegroundCompleted();
    Invoke(on_completed);
    OnResumeToForegroundCompletedEvent();
  });
  animation_handler_->ResumeToForeground(std::move(complete), still_drawn);
}

void OverlayUIScreenBase::ClearFromQueue() { is_suspended_on_background_ = false; }

void OverlayUIScreenBase::SetAutoHideAfterTimer(float seconds) {
  auto_hide_tween_.Kill();
  auto_hide_tween_ = tween::DelayedCall(*this, seconds, [this] { OnAutoHideAfterTimerCompleted(); }).SetRealTime();
}

void OverlayUIScreenBase::OnAutoHideAfterTimerCompleted() {
  if (auto* manager = OverlayUIManager::Instance(); manager && is_suspended_on_background_) {
    manager->TryRemoveFromQueue(this);
  }
  // Read before Hide, because BeginTransition switches the root on.
  const bool was_drawn = root().active_self();
  Hide();
  // There is nothing to animate away, and it would flash up behind the front screen.
  if (!was_drawn) FinishHiding();
}

void OverlayUIScreenBase::HideFromCloseButtonPressed() {
  if (IsVisible()) Hide();
}

bool OverlayUIScreenBase::IsVisible() const {
  const OverlayUIManager* manager = OverlayUIManager::Instance();
  return manager && manager->IsOverlayUIVisible(this);
}

// In these four, a later transition may already have begun, and then has the last word on the screen's look.
void OverlayUIScreenBase::OnShowCompleted() { SettleInFront(); }

void OverlayUIScreenBase::OnResumeToForegroundCompleted() { SettleInFront(); }

void OverlayUIScreenBase::OnHideCompleted() {
  if (phase_ == Phase::Away) PutAway();
}

void OverlayUIScreenBase::OnSuspendToBackgroundCompleted() {
  // A screen put away here has phase Away while still suspended, so ask
  // is_suspended_on_background_, not phase_, whether it is suspended.
  if (phase_ == Phase::Suspended && !stays_visible_) PutAway();
}

void OverlayUIScreenBase::SetRootActive(bool is_active) {
  if (root().active_self() == is_active) return;
  root().SetActive(is_active);
  OnVisualStateUpdated(is_active);
}

Action OverlayUIScreenBase::BeginTransition(Phase phase, Action complete) {
  phase_ = phase;
  const int number = ++transition_count_;
  transitions_.push_back({number, std::move(complete)});
  SetRootActive(true);
  SetActiveAndInteractableState(references_.canvas_group, true);
  return [this, number] { CompleteTransitionsUpTo(number); };
}

// With Show as 1 and a Hide asked for before it ends as 2, the call for 2 completes 1 first;
// OnShowCompleted finds the phase Hiding and changes nothing. A later call for 1 finds the list
// empty.
void OverlayUIScreenBase::CompleteTransitionsUpTo(int number) {
  while (!transitions_.empty() && transitions_.front().number <= number) {
    // Taken off the list before it runs, so that a completion which starts or finishes another
    // transition does not run twice.
    const Action complete = std::move(transitions_.front().complete);
    transitions_.erase(transitions_.begin());
    LogFailures(node().name(), complete);
  }
}

void OverlayUIScreenBase::FinishHiding() {
  // While hiding, the latest number is the hide's own, so this completes the hide and whatever was
  // queued before it.
  if (IsHiding()) CompleteTransitionsUpTo(transition_count_);
}

void OverlayUIScreenBase::SettleInFront() {
  if (phase_ != Phase::Forward) return;
  SetRootActive(true);
  SetActiveAndInteractableState(references_.canvas_group, true);
}

void OverlayUIScreenBase::PutAway() {
  phase_ = Phase::Away;
  animation_handler_->Init();
  SetActiveAndInteractableState(references_.canvas_group, false);
  // Comes last, so that OnVisualStateUpdated finds the phase Away and the group already switched
  // off.
  SetRootActive(false);
}

}  // namespace brim
