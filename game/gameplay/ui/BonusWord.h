#pragma once
// One entry of the bonus-words popup's list: the word in the text on its object (or its label child)
// and a mark shown for a secret word.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class BonusWord : public engine::Behaviour {
 public:
  BonusWord() = default;
  BonusWord(const BonusWord&) = default;

  engine::Ref<engine::GameObject> secret;
  // The entry's label; the text on the entry's own object when unset.
  engine::Ref<engine::Text> text;

  void SetWord(const std::string& word) {
    engine::Text* label = text ? text.Get() : GetComponent<engine::Text>();
    if (label) label->SetText(word);
  }
  void SetSecret(bool on) {
    if (engine::GameObject* mark = secret.Get()) mark->SetActive(on);
  }

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(secret, text);
  }
};
