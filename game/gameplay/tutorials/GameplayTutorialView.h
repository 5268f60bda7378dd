#pragma once
// The first-word tutorial of level 1: a hand drags over the wheel letters of a word that fits the
// first slot, along two guide lines, with a box that tells the player to swipe. It reaches its
// milestone when it opens and the wheel is free under it: the guidance hides while the player drags
// and comes back 2 s after each release, until a cell of the board is solved. In single play the
// word is locked into the slot first (a slot that has a word keeps it), so that what the hand shows
// is what the slot takes. Two versions of one look; T names its view. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/gameplay/managers/DashedLineManager.h"
#include "game/gameplay/ui/WheelLetterView.h"

class CrosswordPuzzle;

template <class T>
class FirstWordTutorialView : public PopupView<T> {
 public:
  // Scene data.
  engine::Ref<engine::RectTransform> handTransform;
  engine::Ref<engine::GameObject> shade;
  engine::Ref<engine::RectTransform> wheelTransform;
  engine::Ref<engine::RectTransform> boxTransform;
  engine::Ref<DashedLineManager> dashedLines1, dashedLines2;
  engine::Ref<engine::Text> text;

  std::shared_ptr<engine::Sequence> AnimationSequence;
  std::shared_ptr<CrosswordPuzzle> puzzle;
  engine::RoutineHandle currentRoutine;
  // The word taught, and the word locked into the slot for it.
  std::string word;
  std::string toBeLocked;

  // The shown word: the word's letters that the wheel has, and the word in brackets after them when
  // some letter is missing from the wheel.
  static std::string ShownWord(const std::string& word, const std::u32string& wheel);
  // The box's text with the shown word in place of "XXX" (below the text when it has none).
  static std::string BoxText(const std::string& localised, const std::string& shown);

  // Hides the hand and then the view, at once or shrinking it over 0.5 s.
  void Hide(bool animated);

  static constexpr float kReturnSeconds = 2.f;

 protected:
  FirstWordTutorialView() = default;
  FirstWordTutorialView(const FirstWordTutorialView&) = default;

  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView<T>::VisitRefs(v);
    v(handTransform, shade, wheelTransform, boxTransform, dashedLines1, dashedLines2, text);
  }

 private:
  // The slot's word, locked into it; empty when no slot is open.
  std::string LockWord();
  engine::Routine TutorialRoutine(float wait);
  void StartRoutineAfter(float wait);
  void StartHand();
  void StopHand();
  void OnDragChange(bool started);
  void SetHandAlpha(float alpha);

  std::optional<engine::EventHandle> dragListener;
  engine::Ref<engine::Behaviour> dragSource;
  bool hiding = false;
};

class GameplayTutorialView : public FirstWordTutorialView<GameplayTutorialView> {
 public:
  static constexpr std::string_view ViewName = "GameplayTutorialView";
  GameplayTutorialView() = default;
  GameplayTutorialView(const GameplayTutorialView&) = default;
};

class GameplayTutorialView2 : public FirstWordTutorialView<GameplayTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "GameplayTutorialView2";
  GameplayTutorialView2() = default;
  GameplayTutorialView2(const GameplayTutorialView2&) = default;
};

extern template class FirstWordTutorialView<GameplayTutorialView>;
extern template class FirstWordTutorialView<GameplayTutorialView2>;
