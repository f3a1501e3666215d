// The pop-ups that may greet the player in the menu. Each entry has a condition and queues a screen; the screens'
// priorities, not the list, decide which is seen first.
#pragma once

#include <memory>
#include <vector>

namespace brim {

class OverlayUISequenceAtConditionBase {
 public:
  virtual ~OverlayUISequenceAtConditionBase() = default;

  void TryTriggerAddUIOnQueueIfConditionsAreMet();
  virtual bool AreConditionsToShowUIMet() const = 0;
  // Queues without bringing anything forward.
  virtual void TriggerUIToAddOnQueue() = 0;
};

class OverlayUISequenceAtCondition {
 public:
  template <class Entry, class... Args>
  void Add(Args&&... args) {
    uis_on_group_.push_back(std::make_unique<Entry>(std::forward<Args>(args)...));
  }

  // Then brings the first queued screen forward, suspending one that is in front.
  void TryShowAllUIsOnSequenceWhereConditionsAreMet();

 private:
  std::vector<std::unique_ptr<OverlayUISequenceAtConditionBase>> uis_on_group_;
};

}  // namespace brim
