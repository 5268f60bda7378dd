#pragma once
// Ties a tween made from plain callbacks (a sequence, a delayed call, a getter/setter tween) to the
// component it animates: it dies with the component, without running again, and it is found by
// TweenEngine::Kill on the component's address.
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

template <class C>
engine::Tween& LinkTween(engine::Tween& tween, C& component) {
  engine::Ref<C> alive(&component);
  return tween.SetTarget(&component).SetLink([alive] { return static_cast<bool>(alive); });
}
