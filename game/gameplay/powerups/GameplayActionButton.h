#pragma once
// Base of the gameplay screen's action buttons: each is a scene singleton of its class; switched off
// it is hidden and its object inactive, and a press (a click or a tutorial's Execute) acts only while
// it is on. Main thread only.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/BrindleSingleton.h"
#include "game/gameplay/powerups/IGameplayActionButton.h"

template <class T>
class GameplayActionButton : public BrindleSingleton<T>, public IGameplayActionButton {
 public:
  // Scene data; taken from the button's own object when unset.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isEnabled = false;

  void SetEnabled(bool on) override {
    Initialize();
    isEnabled = on;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(on ? 1.f : 0.f);
    this->gameObject().SetActive(on);
  }
  void Execute() override {
    Initialize();
    if (isEnabled) Act();
  }
  // The button's own action.
  virtual void Act() = 0;
  virtual void Initialize() {
    if (!button) button = this->template GetComponent<engine::Button>();
    if (!canvasGroup) canvasGroup = this->template GetComponent<engine::CanvasGroup>();
  }

 protected:
  GameplayActionButton() = default;
  GameplayActionButton(const GameplayActionButton&) = default;

  void Start() override {
    BrindleSingleton<T>::Start();
    Initialize();
    if (engine::Button* b = button.Get()) {
      engine::Ref<GameplayActionButton> self(this);
      b->onClick().Add([self] {
        if (GameplayActionButton* target = self.Get()) target->Execute();
      });
    }
  }
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton<T>::VisitRefs(v);
    v(button, canvasGroup);
  }
};
