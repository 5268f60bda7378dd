#pragma once
// Scene data of the word preview (a pill in the location's colour holding the dragged letters), the
// praise ribbon above it and the in-game toast.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

class HypeMessageView;
class SelectedWordView;
class ToastMessageView;

class SelectedWordViewBuilder {
 public:
  // The preview anchored at the bottom centre of `parent`, `offset` above it; switched off (the
  // gameplay screen switches it on). Its praise ribbon sits above it.
  static SelectedWordView* Build(engine::GameObject* parent, engine::Vector2 offset);
  static HypeMessageView* BuildHype(engine::GameObject* parent, engine::Vector2 offset);
  // The toast at the vertical middle of `parent`, hidden.
  static ToastMessageView* BuildToast(engine::GameObject* parent);
};
