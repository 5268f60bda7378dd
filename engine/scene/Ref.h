#pragma once
// engine::Ref<T>: a weak handle to a scene object (a GameObject, a component, or a component seen
// through one of its interfaces). It reads as none once the target is destroyed, so lists and
// singletons that outlive their objects never dangle. Reading through a dead handle with -> or *
// throws MissingReferenceError, which the engine catches and logs at the edge of the hook.
//
// Components list their Ref fields once in VisitRefs; cloning uses that to point the copy's
// references at the copied objects.
#include "engine/scene/Object.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

class MissingReferenceError : public std::logic_error {
 public:
  MissingReferenceError() : std::logic_error("the referenced object has been destroyed") {}
};

class RefBase {
 public:
  // The target as an Object, or none once destroyed.
  Object* object() const { return life_ ? life_->object : nullptr; }
  explicit operator bool() const { return object() != nullptr; }
  void Reset() {
    life_.reset();
    typed_ = nullptr;
  }
  // Points the handle at `target` (as the handle's type; none when it is not one).
  void Retarget(Object* target) {
    void* typed = target ? cast_(target) : nullptr;
    if (!typed) return Reset();
    life_ = target->life();
    typed_ = typed;
  }

 protected:
  using Caster = void* (*)(Object*);
  explicit RefBase(Caster cast) : cast_(cast) {}

  std::shared_ptr<detail::Life> life_;
  void* typed_ = nullptr;
  Caster cast_;
};

template <typename T>
class Ref : public RefBase {
 public:
  Ref() : RefBase(&Cast) {}
  Ref(std::nullptr_t) : Ref() {}
  Ref(T* target) : Ref() { Assign(target); }
  Ref(T& target) : Ref(&target) {}
  template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  Ref& operator=(T* target) {
    Assign(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // The target, or nullptr once it is destroyed.
  T* Get() const { return object() ? static_cast<T*>(typed_) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* t = Get();
    if (!t) throw MissingReferenceError();
    return *t;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  void Assign(T* target) {
    if (!target) return Reset();
    Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
      o = const_cast<Object*>(static_cast<const Object*>(target));
    } else {
      o = dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(target));
    }
    if (!o) return Reset();
    life_ = o->life();
    typed_ = const_cast<void*>(static_cast<const void*>(target));
  }
  static void* Cast(Object* o) {
    return static_cast<void*>(dynamic_cast<std::remove_const_t<T>*>(o));
  }
};

// Walks the Ref fields a component declares; cloning uses it to remap them.
// Usage inside a component: void VisitRefs(RefVisitor& v) override { Base::VisitRefs(v); v(label, items); }
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void Visit(RefBase& ref) = 0;

  template <typename... Fields>
  void operator()(Fields&... fields) {
    (VisitField(fields), ...);
  }

 private:
  void VisitField(RefBase& ref) { Visit(ref); }
  template <typename T>
  void VisitField(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) Visit(r);
  }
};

}  // namespace engine
