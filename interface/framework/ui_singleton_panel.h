// A panel on a canvas of its own that exists at most once per type: built on first use, destroyed when it closes.
#pragma once

#include "core/common/singleton.h"

namespace brim {

class CanvasGroup;

// The part that does not depend on the type.
class UISingletonPanelBase : public Component {
 public:
  // For subclasses, which take what they show through their own overloads.
  virtual void Init() {}
  // Does nothing when the panel is already in that state.
  virtual void UpdateVisualState(bool state, bool with_animation);
  void Kill();

 protected:
  explicit UISingletonPanelBase(int canvas_order = 0);

  // The started hook belongs to animated changes only.
  virtual void OnVisualStateUpdateStarted(bool /*state*/) {}
  virtual void OnVisualStateUpdateCompleted(bool /*state*/) {}
  static bool CanBeBuilt();

 private:
  void Complete(bool state);

  CanvasGroup& canvas_group_;
  bool state_ = false;
};

// T's constructor builds its contents.
template <class T>
class UISingletonPanel : public UISingletonPanelBase {
 public:
  // None until the services exist.
  static T* Instance() {
    Ref<T>& instance = detail::Recorded<T>::Get();
    if (!instance && CanBeBuilt()) {
      instance = Scene::Instance().root().AddChild(detail::ClassName(typeid(T))).template Add<T>();
    }
    return instance;
  }
  static bool IsActive() { return detail::Recorded<T>::Get().get() != nullptr; }

 protected:
  using UISingletonPanelBase::UISingletonPanelBase;
};

}  // namespace brim
