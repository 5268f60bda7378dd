#pragma once
// The twin singleton base of the full screens: the same registration as BrindleSingleton, with its
// own class-wide record per type, and without the overload that records a given object.
#include "game/core/BrindleBehaviour.h"
#include "game/core/SingletonSlot.h"

template <class T>
class SingletonComponent : public BrindleBehaviour {
 public:
  static T* Instance() { return Slot::Instance(); }
  static bool Exists() { return Slot::Exists(); }
  static T* FindInstance() { return Slot::FindInstance(); }

  bool SetInstance() { return Slot::Claim(GetComponentInstance()); }
  T* GetComponentInstance() const { return GetComponent<T>(); }

 protected:
  SingletonComponent() = default;
  SingletonComponent(const SingletonComponent&) = default;

  void Awake() override { SetInstance(); }

 private:
  using Slot = SingletonSlot<SingletonComponent, T>;
};
