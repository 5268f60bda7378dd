#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Nested groups multiply their
// alpha and combine their switches, up to a group that ignores its parents. A group at alpha 0 is
// invisible but still takes pointer events unless blocksRaycasts is off.
#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  struct Effect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the groups on `object` and its ancestors.
  static Effect EffectOn(const GameObject& object);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
