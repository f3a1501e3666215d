// The game's services: one object of each class, set up in two passes and kept for the whole run.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace brim {

class IContainerItem {
 public:
  IContainerItem() = default;
  virtual ~IContainerItem() = default;
  IContainerItem(const IContainerItem&) = delete;
  IContainerItem& operator=(const IContainerItem&) = delete;

  // Every service exists, but none may be asked for its state yet.
  virtual void Bind() {}
  // Every service is bound, and those registered earlier are initialised. The place to subscribe and to load.
  virtual void Init() {}
};

namespace detail {
// Its address stands for the class.
template <class T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

class DependencyContainer {
 public:
  // The first of a class stays: a second call makes nothing and answers the first.
  template <class T, class... Args>
  static T& Add(Args&&... args) {
    if (!Get<T>()) Register(&detail::kTypeKey<T>, std::make_unique<T>(std::forward<Args>(args)...));
    return *Get<T>();
  }
  // The item registered as exactly T, or none.
  template <class T>
  static T* Get() {
    return static_cast<T*>(Find(&detail::kTypeKey<T>));
  }

  // In registration order. A failure ends the pass and reaches the caller.
  static void BindAll();
  static void InitAll();

 private:
  static void Register(const void* key, std::unique_ptr<IContainerItem> item);
  static IContainerItem* Find(const void* key);
};

// The base of a service: `class LivesService : public Service<LivesService>`.
template <class T>
class Service : public IContainerItem {
 public:
  // None until start-up has registered it.
  static T* Instance() { return DependencyContainer::Get<T>(); }
};

}  // namespace brim
