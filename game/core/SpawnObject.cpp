/*
 * Runs a pooled item's fades on its canvas group and hands the item back to the pool, at once or
 * when a fade-out ends.
 */
#include "game/core/SpawnObject.h"

#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/UIAnimation.h"

void SpawnObject::Die() { ObjectPool::ReturnObjectToPool(gameObject()); }

void SpawnObject::FadeIn(float duration) {
  // Transparent from this call on, whether or not an animation is returned.
  CG().SetAlpha(0.0f);
  if (UIAnimation* a = UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, duration)) a->Play();
}

void SpawnObject::FadeOut(float duration) {
  if (UIAnimation* a = UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, duration)) {
    // Set before Play, so the hand-back is in place when the fade starts.
    a->OnAnimationFinished = [](engine::GameObject& object) { ObjectPool::ReturnObjectToPool(object); };
    a->Play();
  }
}

engine::RectTransform* SpawnObject::ParentRectT() const {
  engine::GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}
