#pragma once
// Reports which of a list of words the player tapped inside a plain text: every listed word that
// occurs in the text and whose first occurrence has a character under the tap.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

class ClickWordInTextTest : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> TheTextComponent;
  std::vector<std::string> ClickableWords;
  engine::Event<const std::string&> OnWordClick;

  void OnPointerClick(engine::PointerEventData& data) override;
  // The words under a point in world units, in list order.
  std::vector<std::string> WordsAt(engine::Vector2 worldPoint) const;

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Start() override;
};
