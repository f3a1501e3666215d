// Two bases for scene objects of which only one may exist. A later copy destroys its own node when it is created.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace brim {

namespace detail {

template <class T>
struct Recorded {
  static Ref<T>& Get() { return Engine::Global<Recorded>().instance; }
  Ref<T> instance;
};

std::string ClassName(const std::type_info& type);

}  // namespace detail

// Found in the scene, or made there, on first use.
template <class T>
class Singleton : public Component {
 public:
  // A class that cannot be made without arguments is only searched for, and may be none.
  static T* Instance() {
    if (!IsValid()) Recorded() = Scene::Instance().Find<T>();
    if constexpr (std::is_default_constructible_v<T>) {
      if (!IsValid()) Recorded() = Scene::Instance().root().AddChild(detail::ClassName(typeid(T))).template Add<T>();
    }
    return Recorded();
  }
  // These two never search or create.
  static bool IsValid() { return Existing() != nullptr; }
  static T* Existing() { return Recorded(); }

 protected:
  // A persistent one is kept across scene loads.
  explicit Singleton(bool is_persistant = false) : is_persistant_(is_persistant) {}

  // In place of OnCreate, for the copy that stays.
  virtual void OnInstanceCreated() {}

 private:
  static Ref<T>& Recorded() { return detail::Recorded<T>::Get(); }

  void OnCreate() final {
    if (IsValid() && Existing() != this) return node().Destroy();
    Recorded() = static_cast<T*>(this);
    if (is_persistant_) node().KeepAcrossLoads();
    OnInstanceCreated();
  }

  bool is_persistant_;
};

// Placed in a scene by its builder, never made on demand, and always kept across loads.
template <class T>
class FunctioningSingletonMB : public Component {
 public:
  // None until one has been created.
  static T* Instance() { return detail::Recorded<T>::Get(); }
  static void SetInstance(T* instance) { detail::Recorded<T>::Get() = instance; }
  static void FindInstance() {
    if (!Instance()) SetInstance(Scene::Instance().Find<T>());
  }

 protected:
  // In place of OnCreate, for the copy that stays.
  virtual void OnInstanceCreated() {}

 private:
  void OnCreate() final {
    FindInstance();
    if (Instance() != this) return node().Destroy();
    node().KeepAcrossLoads();
    OnInstanceCreated();
  }
};

// Singletons without behaviour of their own.
class ThemeManager : public Singleton<ThemeManager> {};
class ShortcutManager : public Singleton<ShortcutManager> {};
class CursorManager : public Singleton<CursorManager> {};

}  // namespace brim
