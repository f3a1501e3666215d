/*
 * Decides which overlay stands in front and which ones wait. A request enters a queue sorted by
 * priority; the first entry then becomes the front, either at once or when the present front has
 * hidden. A front that is pushed aside goes back into the queue and resumes later. The front is
 * chosen before it is drawn: `making_way_` holds it back while the old one leaves, and
 * `front_is_shown_` tells whether it has been shown yet.
 */
#include "interface/framework/overlay/overlay_ui_manager.h"

#include <algorithm>

#include "platform/base/log.h"

namespace brim {
namespace {

using enum OverlayOperationResult::ResultType;

bool Holds(const OverlayUIManager::Screens& screens, const OverlayUIScreenBase* overlay) {
  return std::ranges::find(screens, overlay) != screens.end();
}

}  // namespace

void OverlayUIManager::InitializeAllOverlays() {
  for (OverlayUIScreenBase* overlay : overlays_list_with_higher_priority_last_) {
    overlay->Init();
    // All screens start on the same order; each showing then takes the next number, so the latest
    // lies on top.
    overlay->SetCanvasOrderLayer(kInitialCanvasSortOrderIndex);
  }
  current_sort_order_ = kInitialCanvasSortOrderIndex;
}

OverlayUIScreenBase* OverlayUIManager::GetOverlayUIOrNull(const std::type_info& type) const {
  for (OverlayUIScreenBase* overlay : overlays_list_with_higher_priority_last_) {
    // Compares the exact dynamic type, so asking for a base class does not find a screen derived
    // from it.
    if (typeid(*overlay) == type) return overlay;
  }
  return nullptr;
}

// The place in the list is the priority, and a higher index wins. An unknown or null screen logs
// an error and gives -1.
int OverlayUIManager::GetOverlayUIPriorityIndex(const OverlayUIScreenBase* overlay) const {
  if (!IsOverlayUIOnAvailableList(overlay, true)) return -1;
  const Screens& list = overlays_list_with_higher_priority_last_;
  return static_cast<int>(std::ranges::find(list, overlay) - list.begin());
}

bool OverlayUIManager::IsOverlayUIOnAvailableList(const OverlayUIScreenBase* overlay,
                                                  bool log_error_if_not_found) const {
  if (Holds(overlays_list_with_higher_priority_last_, overlay)) return true;
  if (log_error_if_not_found) {
    LogError("[Overlay UI] cannot find overlay UI {},add it on _overlaysListWithHigherPriorityLast",
             overlay ? overlay->node().name() : "(none)");
  }
  return false;
}

// Means the front slot and not what is drawn: a front that still waits for the old one counts, a
// suspended screen that stays on view does not.
bool OverlayUIManager::IsOverlayUIVisible(const OverlayUIScreenBase* overlay) const {
  return overlay && overlay == overlay_on_foreground_;
}

bool OverlayUIManager::IsOverlayUIOnQueue(const OverlayUIScreenBase* overlay) const {
  return Holds(overlays_queue_, overlay);
}

bool OverlayUIManager::IsOverlayUIOnQueueOrVisible(const OverlayUIScreenBase* overlay) const {
  return IsOverlayUIVisible(overlay) || IsOverlayUIOnQueue(overlay);
}

bool OverlayUIManager::IsOverlayFirstOnQueue(const OverlayUIScreenBase* overlay) const {
  return HasAnyOverlayUIOnQueue() && overlays_queue_.front() == overlay;
}

OverlayOperationResult OverlayUIManager::TryShowOverlayUIOrAddOnQueue(const std::type_info& type,
                                                                      bool ignore_if_present, bool ignore_priority) {
  if (auto* overlay = GetOverlayUIOrNull(type)) {
    return TryShowOverlayUIOrAddOnQueue(overlay, ignore_if_present, ignore_priority);
  }
  LogError("[Overlay UI] cannot find overlay UI with type {}, add it on _overlaysListWithHigherPriorityLast",
           detail::ClassName(type));
  return {FailedNotOnAvailableUI};
}

OverlayOperationResult OverlayUIManager::TryShowOverlayUIOrAddOnQueue(OverlayUIScreenBase* overlay,
                                                                      bool ignore_if_present, bool ignore_priority) {
  const OverlayOperationResult queued = TryEnqueueOverlayUI(overlay, ignore_if_present, ignore_priority);
  if (queued.result != AddedOnQueue) return queued;

  if (overlay_on_foreground_) {
    // An equal priority waits too. With the list A, B, C and B in front, a request for C goes on
    // to the dequeue, while A or another B stays in the queue.
    if (GetOverlayUIPriorityIndex(overlay_on_foreground_) >= GetOverlayUIPriorityIndex(overlay)) return queued;
  } else if (!IsOverlayFirstOnQueue(overlay)) {
    LogError(
        "[Overlay UI] check queue {} isn't first on UI on Queue,and there is no OverlayOnForeground. Shown UI might "
        "not be the desired one.",
        overlay->node().name());
  }
  // Brings forward the first in the queue, which is another screen if `ignore_priority` put this
  // one behind it.
  return TryDequeueFirstOverlayOnQueueToForeground();
}

OverlayOperationResult OverlayUIManager::TryEnqueueOverlayUI(OverlayUIScreenBase* overlay, bool ignore_if_present,
                                                             bool ignore_priority) {
  const int priority = GetOverlayUIPriorityIndex(overlay);
  if (priority < 0) return {FailedNotOnAvailableUI};
  if (ignore_if_present && IsOverlayUIOnQueueOrVisible(overlay)) return {IgnoredAlreadyOnQueue, overlay};

  // Walks from the back past lower priorities and stops at an equal one, so equals keep their
  // order of arrival. A 2 put into 3, 2, 1 lands between the 2 and the 1. With `ignore_priority`
  // it stays at the end.
  auto place = overlays_queue_.end();
  while (!ignore_priority && place != overlays_queue_.begin() && GetOverlayUIPriorityIndex(place[-1]) < priority) {
    --place;
  }
  overlays_queue_.insert(place, overlay);
  return {AddedOnQueue, overlay};
}

void OverlayUIManager::EnqueueOverlayUISequence(const Screens& sequence) {
  for (OverlayUIScreenBase* overlay : sequence) TryEnqueueOverlayUI(overlay);
}

OverlayOperationResult OverlayUIManager::TryDequeueFirstOverlayOnQueueToForeground() {
  // The end of an earlier hide would be taken for the end of this showing.
  if (HasAnyOverlayUIOnQueue()) overlays_queue_.front()->FinishHiding();
  // Asked a second time because the end of a hide can itself dequeue and leave nothing here.
  if (!HasAnyOverlayUIOnQueue()) return {IgnoredNoOverlayOnQueue};

  OverlayUIScreenBase* next = overlays_queue_.front();
  overlays_queue_.erase(overlays_queue_.begin());
  OverlayUIScreenBase* old_front = std::exchange(overlay_on_foreground_, next);
  // Remembers whether the old front was ever shown; one that was still waiting has nothing to take
  // off the screen.
  const bool old_front_was_shown = std::exchange(front_is_shown_, false);
  front_hidden_ = next->OnHideCompletedEvent.Subscribe([this] { OnHideCompletedTryDequeueFirstOverlayToForeground(); });
  next->SetCanvasOrderLayer(++current_sort_order_);
  if (next != old_front) OnAnyOverlayShownOnForeground(*next);

  // A front that is already hiding was dismissed and must not come back. Any other returns to the
  // queue.
  if (old_front && !old_front->IsHiding()) TryEnqueueOverlayUI(old_front);
  if (old_front_was_shown) {
    MakeWay(*old_front);
  } else {
    // This path may still find `making_way_` set. If A is leaving for B and C takes over, B
    // returns to the queue unseen and C appears when A has gone.
    ShowOrResumeToForegroundNewCurrentOverlay();
  }
  return {ShowOrHideStarted, next};
}

void OverlayUIManager::MakeWay(OverlayUIScreenBase& old_front) {
  // Set before the suspension, because that may call back at once. Set afterwards, it would stay
  // true and block the new front.
  making_way_ = true;
  // A screen on its way out is not suspended as well; the end of its hide clears the way.
  if (old_front.IsHiding()) {
    old_front_hidden_ = old_front.OnHideCompletedEvent.Subscribe([this] { OnWayMade(); });
  } else {
    old_front.SuspendToBackground([this] { OnWayMade(); });
  }
}

void OverlayUIManager::OnWayMade() {
  old_front_hidden_.Reset();
  making_way_ = false;
  // Shows whichever screen is in front by now, which need not be the one that started the wait.
  ShowOrResumeToForegroundNewCurrentOverlay();
}

void OverlayUIManager::ShowOrResumeToForegroundNewCurrentOverlay() {
  OverlayUIScreenBase* front = overlay_on_foreground_;
  // The front may have been dismissed while it waited.
  if (making_way_ || front_is_shown_ || !front || front->IsHiding()) return;
  // Set before the call, so that anything the showing sets off cannot start it a second time.
  front_is_shown_ = true;
  front->IsSuspendedOnBackground() ? front->ResumeToForeground() : front->Show();
}

void OverlayUIManager::OnHideCompletedTryDequeueFirstOverlayToForeground() {
  front_hidden_.Reset();
  front_is_shown_ = false;
  // Still set if it was dismissed before it could resume; its next showing must be a fresh one.
  std::exchange(overlay_on_foreground_, nullptr)->is_suspended_on_background_ = false;
  // The front is cleared by now, so the dequeue finds no old front to put back and shows the next
  // one without waiting.
  TryDequeueFirstOverlayOnQueueToForeground();
}

OverlayOperationResult OverlayUIManager::TryHideCurrentOverlayUI(Action on_hide_completed, bool immediately) {
  if (!overlay_on_foreground_) {
    // With nothing to hide, the callback still runs, so callers can chain their next step without
    // checking first.
    Invoke(on_hide_completed);
    return {IgnoredNoOverlayToHide};
  }
  overlay_on_foreground_->Hide(std::move(on_hide_completed), immediately);
  // Read after the call. If the hide ended within it, this is already the next front, or null if
  // the queue was empty.
  return {ShowOrHideStarted, overlay_on_foreground_};
}

// The callback and `immediately` matter only for the screen in front. For a queued one the entry
// is removed, and an empty queue is answered like a missing entry.
OverlayOperationResult OverlayUIManager::TryHideOverlayUIOrRemoveFromQueue(OverlayUIScreenBase* overlay,
                                                                           Action on_hide_completed, bool immediately) {
  if (IsOverlayUIVisible(overlay)) {
    TryHideCurrentOverlayUI(std::move(on_hide_completed), immediately);
    return {ShowOrHideStarted, overlay};
  }
  return {TryRemoveFromQueue(overlay).result == RemovedFromQueue ? RemovedFromQueue : IgnoredNotOnQueue, overlay};
}

OverlayOperationResult OverlayUIManager::TryRemoveFromQueue(OverlayUIScreenBase* overlay) {
  if (!HasAnyOverlayUIOnQueue()) return {IgnoredNoOverlayOnQueue};
  const auto entry = std::ranges::find(overlays_queue_, overlay);
  if (entry == overlays_queue_.end()) return {IgnoredNotOnQueue};
  // Removes only the first entry; a screen that was queued twice still has its later turn.
  overlays_queue_.erase(entry);

  // The clean-up waits until the screen has no other entry and is not in front, as it would
  // otherwise upset a showing that is still due.
  if (!IsOverlayUIOnQueueOrVisible(overlay)) {
    // One that stayed visible would be drawn for good, with close buttons that no longer act.
    const bool left_drawn = overlay->stays_visible_ && overlay->phase_ == OverlayUIScreenBase::Phase::Suspended;
    overlay->ClearFromQueue();
    if (left_drawn) overlay->PutAway();
  }
  return {RemovedFromQueue};
}

OverlayOperationResult OverlayUIManager::ClearQueue() {
  if (!HasAnyOverlayUIOnQueue()) return {IgnoredNoOverlayOnQueue};
  // The queue is emptied before the loop, so anything a screen sets off while being cleared finds
  // it empty and cannot disturb the iteration.
  for (OverlayUIScreenBase* overlay : std::exchange(overlays_queue_, {})) overlay->ClearFromQueue();
  return {QueueCleared};
}

OverlayOperationResult OverlayUIManager::ClearQueueAndTryHideCurrentOverlayUI() {
  // Clearing comes first; otherwise the end of the hide would bring the next queued screen
  // forward.
  const OverlayOperationResult cleared = ClearQueue();
  return overlay_on_foreground_ ? TryHideCurrentOverlayUI() : cleared;
}

}  // namespace brim
