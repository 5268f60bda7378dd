#pragma once
// Base of items an ObjectSpawner hands out: a hook when spawned, fades, and the way back to the pool.
#include "game/core/UIRectBehaviour.h"

class SpawnObject : public UIRectBehaviour {
 public:
  // What a spawned item does; nothing in the base.
  virtual void Spawned() {}
  // Back to the pool that made it.
  void Die();
  void FadeIn(float duration);
  // Fades out, then back to the pool.
  void FadeOut(float duration);
  // The parent's rectangle, none for a root.
  engine::RectTransform* ParentRectT() const;
};
