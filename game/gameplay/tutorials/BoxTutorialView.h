#pragma once
// Base of the tutorials that explain one power-up in a box over a darkened screen. A first version
// holds a copy of the real button (`sourceButton`) above the backdrop: pressing the copy uses the
// power-up as the real button would (and pays for it) and closes the tutorial. A second version
// shows the wheel's letters: the first one in `text`, or one per field of `letterFields`. Every way
// out (got it, the backdrop, back, the copy) frees the wheel and reaches the tutorial's milestone.
// T names its view (`ViewName`), its milestone (`kMilestone`) and its button class (`Button`, for
// the first versions). Main thread only.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/LetterText.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/PopupView.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/powerups/IGameplayActionButton.h"
#include "game/gameplay/ui/TweenLink.h"
#include "game/storage/LS.h"

template <class T>
class BoxTutorialView : public PopupView<T> {
 public:
  // Scene data.
  engine::Ref<engine::Button> bgButton, gotItButton;
  engine::Ref<engine::RectTransform> boxTransform;
  engine::Ref<engine::Graphic> shade;
  // First versions: the real power-up button; its copy while the tutorial shows.
  engine::Ref<engine::GameObject> sourceButton;
  engine::Ref<engine::GameObject> newButton;
  // Second versions.
  engine::Ref<engine::Text> text;
  std::vector<engine::Ref<engine::Text>> letterFields;

  // Play the close sound on the way out (not after the copy was pressed).
  bool sound = true;

  static constexpr float kShadeAlpha = 197.f / 255.f;
  static constexpr float kBoxSeconds = 0.2f;
  static constexpr float kShadeSeconds = 0.4f;

  void OnBackClick() override { GotIt(); }

  // Closes with the milestone: the wheel is freed at once, the box and backdrop then go.
  void GotIt() {
    if (closing) return;
    closing = true;
    if (sound) {
      if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
    }
    if (UnlocksAtOnce()) Bootstrap::UnlockGameplay();
    LS::Milestone(T::kMilestone);
    if (engine::RectTransform* box = boxTransform.Get()) engine::Tweens::Scale(*box, 0.f, kBoxSeconds);
    if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
    newButton = nullptr;
    engine::Ref<BoxTutorialView> self(this);
    auto close = [self] {
      BoxTutorialView* view = self.Get();
      if (!view) return;
      view->OnClosing();
      if (view->gameObject().activeInHierarchy()) view->ClosePopup();
    };
    if (engine::Graphic* backdrop = shade.Get()) {
      engine::Tweens::Fade(*backdrop, 0.f, kShadeSeconds)->OnComplete(close);
    } else {
      close();
    }
  }

  // The copy's press: the real button's action, then the way out without the close sound.
  void PowerUpClick() {
    if (closing) return;
    sound = false;
    try {
      if (IGameplayActionButton* real = RealButton()) real->Execute();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), std::string(T::ViewName) + ".Click");
    }
    GotIt();
  }

  void Draw() {
    if (sourceButton) {
      CopyButton();
    } else if (engine::RectTransform* box = boxTransform.Get()) {
      box->SetLocalScale({0.f, 0.f});
    }
    if (engine::RectTransform* box = boxTransform.Get()) engine::Tweens::Scale(*box, 1.f, kBoxSeconds);
    if (engine::Graphic* backdrop = shade.Get()) {
      backdrop->SetColor(backdrop->color().WithAlpha(0.f));
      engine::Tweens::Fade(*backdrop, kShadeAlpha, kShadeSeconds);
    }
    if (!sourceButton) FillLetters();
  }

 protected:
  BoxTutorialView() = default;
  BoxTutorialView(const BoxTutorialView&) = default;

  // An extra step when it opens.
  virtual void OnDrawn() {}
  // Whether the way out frees the wheel at once, or (false) OnClosing does once the backdrop is gone.
  virtual bool UnlocksAtOnce() const { return true; }
  // Once the backdrop has faded, right before the popup closes.
  virtual void OnClosing() {}
  // A first version's copy gets its look here.
  virtual void StyleCopy(engine::GameObject& /*copy*/) {}

  void OnEnable() override {
    PopupView<T>::OnEnable();
    closing = false;
    sound = true;
    Draw();
    OnDrawn();
    engine::Ref<BoxTutorialView> self(this);
    for (engine::Button* button : {bgButton.Get(), gotItButton.Get()}) {
      if (!button) continue;
      listeners.emplace_back(button, button->onClick().Add([self] {
        if (BoxTutorialView* view = self.Get()) view->GotIt();
      }));
    }
  }
  void OnDisable() override {
    PopupView<T>::OnDisable();
    for (auto& [button, handle] : listeners)
      if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
    listeners.clear();
    if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
    newButton = nullptr;
  }
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView<T>::VisitRefs(v);
    v(bgButton, gotItButton, boxTransform, shade, sourceButton, newButton, text, letterFields);
  }

 private:
  IGameplayActionButton* RealButton() const {
    if constexpr (requires { typename T::Button; }) {
      engine::GameObject* source = sourceButton.Get();
      return source ? source->GetComponent<typename T::Button>() : nullptr;
    } else {
      return nullptr;
    }
  }

  // The copy sits just above the backdrop, where the real button is, and acts through this view.
  void CopyButton() {
    engine::GameObject* source = sourceButton.Get();
    if (!source) return;
    engine::GameObject* copy = engine::Instantiate(*source, &this->gameObject(), true);
    if constexpr (requires { typename T::Button; }) {
      if (auto* action = copy->GetComponent<typename T::Button>()) engine::Destroy(action);
    }
    copy->SetSiblingIndex(1);
    copy->transform().SetPosition(source->transform().position());
    copy->SetActive(true);
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.f);
    if (auto* button = copy->GetComponent<engine::Button>()) {
      button->onClick().RemoveAll();
      engine::Ref<BoxTutorialView> self(this);
      button->onClick().Add([self] {
        if (BoxTutorialView* view = self.Get()) view->PowerUpClick();
      });
    }
    StyleCopy(*copy);
    newButton = copy;
  }

  // The puzzle's wheel letters into the text (the first) or the fields (one each); a field that
  // fails is left as it is.
  void FillLetters() {
    const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
    if (!puzzle) return;
    const std::u32string& letters = puzzle->Letters;
    if (engine::Text* label = text.Get(); label && !letters.empty()) {
      try {
        label->SetText(LetterText::ToUtf8(letters.front()));
      } catch (...) {
      }
    }
    for (std::size_t i = 0; i < letterFields.size(); ++i) {
      engine::Text* field = letterFields[i].Get();
      if (!field) continue;
      try {
        field->SetText(i < letters.size() ? LetterText::ToUtf8(letters[i]) : std::string());
        field->gameObject().SetActive(i < letters.size());
      } catch (...) {
      }
    }
  }

  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
  bool closing = false;
};
