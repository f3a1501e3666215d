// Decides which full-screen pop-up the player sees: one in front, the rest waiting by priority. A screen of higher
// priority suspends the front into the queue; when the front has hidden, the next comes forward by itself. The manager
// and its screens last the whole run, so a plain pointer to a screen stays good.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/common/singleton.h"
#include "interface/framework/overlay/overlay_operation_result.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class OverlayUIManager : public FunctioningSingletonMB<OverlayUIManager> {
 public:
  using Screens = std::vector<OverlayUIScreenBase*>;
  static constexpr int kInitialCanvasSortOrderIndex = 100;

  // Builds a screen that outranks all those added before it.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    T& screen = node().AddChild(std::move(name)).template Add<T>(std::forward<Args>(args)...);
    overlays_list_with_higher_priority_last_.push_back(&screen);
    return screen;
  }
  void InitializeAllOverlays();

  // --- Looking

  // By exact class.
  template <class T>
  T* GetOverlayUIOrNull() const {
    return static_cast<T*>(GetOverlayUIOrNull(typeid(T)));
  }
  OverlayUIScreenBase* GetOverlayUIOrNull(const std::type_info& type) const;
  // -1, with an error, for a screen that is not on the list.
  int GetOverlayUIPriorityIndex(const OverlayUIScreenBase* overlay) const;
  bool IsOverlayUIOnAvailableList(const OverlayUIScreenBase* overlay, bool log_error_if_not_found) const;

  OverlayUIScreenBase* OverlayOnForeground() const { return overlay_on_foreground_; }
  // Highest priority first.
  const Screens& OverlaysQueue() const { return overlays_queue_; }
  int CurrentOverlayCanvasSortOrderIndex() const { return current_sort_order_; }
  bool HasAnyOverlayUIVisible() const { return overlay_on_foreground_ != nullptr; }
  bool HasAnyOverlayUIOnQueue() const { return !overlays_queue_.empty(); }
  bool IsOverlayUIVisible(const OverlayUIScreenBase* overlay) const;
  template <class T>
  bool IsOverlayUIVisible() const {
    return IsOverlayUIVisible(GetOverlayUIOrNull(typeid(T)));
  }
  bool IsOverlayUIOnQueue(const OverlayUIScreenBase* overlay) const;
  bool IsOverlayUIOnQueueOrVisible(const OverlayUIScreenBase* overlay) const;
  bool IsOverlayFirstOnQueue(const OverlayUIScreenBase* overlay) const;

  // --- Showing. `ignore_if_present` leaves alone a screen that is already queued or in front; `ignore_priority` puts
  // the screen at the back of the queue.

  // Queues the screen and, if nothing is in front or it outranks the front, brings the queue's first forward.
  OverlayOperationResult TryShowOverlayUIOrAddOnQueue(OverlayUIScreenBase* overlay, bool ignore_if_present = true,
                                                      bool ignore_priority = false);
  template <class T>
  OverlayOperationResult TryShowOverlayUIOrAddOnQueue(bool ignore_if_present = true, bool ignore_priority = false) {
    return TryShowOverlayUIOrAddOnQueue(typeid(T), ignore_if_present, ignore_priority);
  }
  // These two bring nothing forward.
  OverlayOperationResult TryEnqueueOverlayUI(OverlayUIScreenBase* overlay, bool ignore_if_present = true,
                                             bool ignore_priority = false);
  void EnqueueOverlayUISequence(const Screens& sequence);
  // Suspends the front whatever its priority. The new front appears once the old one is out of the way.
  OverlayOperationResult TryDequeueFirstOverlayOnQueueToForeground();

  // --- Hiding

  // With nothing in front, calls back at once.
  OverlayOperationResult TryHideCurrentOverlayUI(Action on_hide_completed = {}, bool immediately = false);
  // Calls back only if the screen was in front.
  OverlayOperationResult TryHideOverlayUIOrRemoveFromQueue(OverlayUIScreenBase* overlay, Action on_hide_completed = {},
                                                           bool immediately = false);
  OverlayOperationResult TryRemoveFromQueue(OverlayUIScreenBase* overlay);
  OverlayOperationResult ClearQueue();
  OverlayOperationResult ClearQueueAndTryHideCurrentOverlayUI();

  // Whenever another screen becomes the front.
  Signal<OverlayUIScreenBase&> OnAnyOverlayShownOnForeground;

 private:
  OverlayOperationResult TryShowOverlayUIOrAddOnQueue(const std::type_info& type, bool ignore_if_present,
                                                      bool ignore_priority);
  void MakeWay(OverlayUIScreenBase& old_front);
  void OnWayMade();
  void ShowOrResumeToForegroundNewCurrentOverlay();
  void OnHideCompletedTryDequeueFirstOverlayToForeground();

  Screens overlays_list_with_higher_priority_last_;
  Screens overlays_queue_;
  OverlayUIScreenBase* overlay_on_foreground_ = nullptr;
  int current_sort_order_ = kInitialCanvasSortOrderIndex;
  // False while the front still waits for the one before it to get out of the way.
  bool front_is_shown_ = false;
  bool making_way_ = false;
  Subscription front_hidden_;
  Subscription old_front_hidden_;
};

}  // namespace brim
