#pragma once
// The class-wide record behind a scene singleton base: one weak handle per (base, T), so a
// recorded instance whose object was destroyed reads as none and is searched again instead of
// dangling. Cleared by the process reset. Main thread only.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/core/TypeName.h"

template <class Base, class T>
class SingletonSlot {
 public:
  static engine::Ref<T>& Recorded() {
    static engine::Ref<T> recorded;
    static const bool hooked = engine::OnProcessReset([] { Recorded().Reset(); });
    (void)hooked;
    return recorded;
  }

  // The recorded instance; when none is recorded (or it was destroyed), the first T in the scene,
  // recorded. None, with a warning, when the scene has none.
  static T* Instance() {
    auto& recorded = Recorded();
    if (!recorded) recorded = FindInstance();
    if (T* instance = recorded.Get()) return instance;
    engine::Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName::Of<T>());
    return nullptr;
  }

  static bool Exists() { return static_cast<bool>(Recorded()); }

  // Records `own` unless another live instance is recorded (warned, false).
  static bool Claim(T* own) {
    auto& recorded = Recorded();
    if (recorded && recorded.Get() != own) {
      engine::Log::Warning("[SingletonComponent] Instance already set for type " + TypeName::Of<T>());
      return false;
    }
    recorded = own;
    return true;
  }

  static void Set(T* instance) { Recorded() = instance; }

  static T* FindInstance() { return engine::FindObjectOfType<T>(); }
};
