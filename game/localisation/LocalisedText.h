#pragma once
// A label that shows one text id in the current language and follows language changes: "XXX" can be
// replaced, a given text removed, and the result upper-cased in the stored language's culture.
//
// Main thread only. Registered with the text catalogue while enabled.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/localisation/ILocalisationChangedListener.h"
#include "game/localisation/TextNames.h"

class LocalisedText : public engine::Behaviour, public ILocalisationChangedListener {
 public:
  LocalisedText() = default;
  LocalisedText(const LocalisedText&) = default;

  // The id shown (scene data).
  TextNames textNames = TextNames::PlayText;
  // When not empty, the member name that replaces `textNames` at start.
  std::string textName;
  // Put in place of every "XXX" when not empty.
  std::string xxxReplace;
  // Removed (every occurrence) when not empty.
  std::string removeString;
  bool capitalize = false;

  void LocalisationChanged() override;
  // Shows the current text of the id.
  virtual void SetText();

  engine::Text* label();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    Behaviour::VisitRefs(v);
    v(_label);
  }

  engine::Ref<engine::Text> _label;
};
