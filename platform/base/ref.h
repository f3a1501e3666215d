// Generation-checked handles. Whatever outlives a call holds an object by Ref, which reads as none once the object is
// destroyed or has gone back to its pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brim {

// The base of everything that a Ref can point to and that can own tweens.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Never reused, and the same across trips through a pool.
  std::uint64_t instance_id() const { return instance_id_; }
  // True between an object's destruction and the freeing of its memory at the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Every Ref taken so far reads as none from now on.
  void ExpireRefs() { ++generations_[slot_]; }
  // As ExpireRefs, and so does every Ref taken later.
  void MarkDestroyed();

 private:
  template <class T>
  friend class Ref;
  [[noreturn]] static void FailOnNone();

  // Slot 0 is the one that empty handles look at; its generation matches none.
  static inline std::vector<std::uint32_t> generations_{1};
  std::uint32_t slot_;
  bool destroyed_ = false;
  std::uint64_t instance_id_;
};

// Cheap to copy and usable with an incomplete T. Converts to and from T*; following an empty one throws, which ends
// the hook, routine or callback that did so with a logged error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) {
    const Tracked* tracked = object;
    if (!tracked || tracked->destroyed_) return;
    object_ = object;
    slot_ = tracked->slot_;
    generation_ = Tracked::generations_[slot_];
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return Tracked::generations_[slot_] == generation_ ? object_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = get();
    if (!object) Tracked::FailOnNone();
    return object;
  }

 private:
  T* object_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace brim
