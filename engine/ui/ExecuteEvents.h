#pragma once
// Finding and calling event handlers: a handler counts when its component is an enabled behaviour
// on an active object. A handler that throws is logged and the event goes on.
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine::ExecuteEvents {

template <typename H>
bool CanHandle(const H* handler) {
  const auto* b = dynamic_cast<const Behaviour*>(handler);
  return b ? b->isActiveAndEnabled() : true;
}

template <typename H>
bool HasHandler(const GameObject* object) {
  if (!object || !object->activeInHierarchy() || object->IsDestroying()) return false;
  for (H* h : object->GetComponents<H>()) {
    if (CanHandle(h)) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with a handler of H.
template <typename H>
GameObject* GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    if (HasHandler<H>(o)) return o;
  }
  return nullptr;
}

// Calls `call(handler)` on every handler of H on the object; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* object, F&& call) {
  if (!HasHandler<H>(object)) return false;
  for (H* h : object->GetComponents<H>()) {
    if (!CanHandle(h)) continue;
    try {
      call(*h);
    } catch (const std::exception& e) {
      Log::Error("Event handler on {} failed: {}", object->name(), e.what());
    }
  }
  return true;
}

// Execute on the nearest handler from `object` upwards; returns the object that handled it.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
  GameObject* target = GetEventHandler<H>(object);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace engine::ExecuteEvents
