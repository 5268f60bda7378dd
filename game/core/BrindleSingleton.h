#pragma once
// Base of the game's scene singletons (services, managers, popups, the loader): one component per
// class, reached through the class-wide Instance. The first component of a type to be created (or
// found by the first read of Instance) is the instance; later ones warn and stay unregistered.
#include "game/core/BrindleBehaviour.h"
#include "game/core/SingletonSlot.h"

template <class T>
class BrindleSingleton : public BrindleBehaviour {
 public:
  static T* Instance() { return Slot::Instance(); }
  static bool Exists() { return Slot::Exists(); }
  static T* FindInstance() { return Slot::FindInstance(); }

  // Records this object's T component unless another instance is recorded (then warns, false).
  bool SetInstance() { return Slot::Claim(GetComponentInstance()); }
  // Records the given object, replacing any recorded one.
  void SetInstance(T* instance) { Slot::Set(instance); }
  // This object's component of type T, or none.
  T* GetComponentInstance() const { return GetComponent<T>(); }

 protected:
  BrindleSingleton() = default;
  BrindleSingleton(const BrindleSingleton&) = default;

  // The creation hook registers the instance; subclasses that override it call the base.
  void Awake() override { SetInstance(); }

 private:
  using Slot = SingletonSlot<BrindleSingleton, T>;
};
