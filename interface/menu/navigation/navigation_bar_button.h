// One tab of a NavigationBar.
#pragma once

#include "core/pools/punchable.h"
#include "platform/scene/node.h"
#include "platform/ui/toggle.h"

namespace brim {

// Starts a bounce anew from scale 1.
void PunchFromRest(Node& node);

struct TabParts {
  Node& icon;
  Node& locked_icon;
  Node& icon_punch_transform;
};

// The part that does not depend on the page's type.
class NavigationBarButtonBase : public Toggle, public IPunchable {
 public:
  bool IsLocked() const { return is_locked_; }
  void SetLocked(bool locked);

  bool IsInteractable() const override { return Toggle::IsInteractable() && !is_locked_; }
  void OnPointerClick(const PointerEvent&) override;
  void Submit() override;

  void PlayPunchEffect() override { PunchFromRest(parts_.icon_punch_transform); }
  Node& GetTargetTransform() override { return parts_.icon_punch_transform; }

  // Before the tab turns on, and also when its lock keeps it off.
  Signal<> onClick;

 protected:
  NavigationBarButtonBase(const TabParts& parts, bool is_on) : Toggle(is_on), parts_(parts) {}

  void Redraw(SelectionState state, bool instant) override;

 private:
  TabParts parts_;
  bool is_locked_ = false;
};

template <class T>
class NavigationBarButton : public NavigationBarButtonBase {
 public:
  T page_id() const { return page_id_; }

  Signal<T> onActivated;
  Signal<T> onDeactivated;

 protected:
  NavigationBarButton(T page_id, const TabParts& parts, bool is_on)
      : NavigationBarButtonBase(parts, is_on), page_id_(page_id) {
    value_changed.Add([this](bool now_on) { OnToggleValueChanged(now_on); });
  }

 private:
  void OnToggleValueChanged(bool now_on) {
    Redraw(selection_state(), false);
    (now_on ? onActivated : onDeactivated)(page_id_);
  }

  T page_id_;
};

}  // namespace brim
