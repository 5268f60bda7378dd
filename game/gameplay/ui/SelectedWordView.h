#pragma once
// The word preview above the wheel: the letters being dragged on a pill in the location's preview
// colour. When the word is judged it pops away (accepted, with praise when it used every wheel
// letter or finished the level), or shakes or shrinks (rejected). It also records the points the
// accepted word's letters fly from.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/localisation/TextNames.h"


class SelectedWordView : public GameplayObject<SelectedWordView> {
 public:
  SelectedWordView() = default;
  SelectedWordView(const SelectedWordView&) = default;

  std::string currentWord;
  bool IsActive = false;
  // World points the letters of the accepted word fly from, one per letter.
  std::vector<engine::Vector2> LetterPositions;

  // Scene data.
  engine::Ref<engine::RectTransform> normalPosition;
  engine::Ref<engine::RectTransform> reportPosition;
  engine::Ref<CrosswordLetterView> crosswordLetterTemplate;
  engine::Ref<HypeMessageView> hypeMessageView;
  // Canvas units left and right of the word on the pill.
  float horizontalPadding = 60.f;

  engine::Text* Text() const { return text.Get(); }
  const std::string& Word() const { return currentWord; }

  void Initialize(GameBroker* broker) override;
  void SetWord(const std::string& word);
  void CreateLetters();
  void WordFound();
  void SecretWordFound();
  void WordNotFound(bool anim);
  void RemoveTextAndBackground();
  void ToReportPosition();
  void ToNormalPosition();

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(normalPosition, reportPosition, crosswordLetterTemplate, hypeMessageView, backgroundImage, text);
  }

 private:
  void StopAnimation();
  void PopAway(TextNames praise, bool always);

  engine::Ref<engine::Shape> backgroundImage;
  engine::Ref<engine::Text> text;
  std::shared_ptr<engine::Tween> currentAnim;
};
