#pragma once
// The link handler of a text: a tap on a link of the text opens the web page of the link's id
// ("terms" the terms page, "privacy" the privacy-policy page); a tap beside every link, or on a link
// of another id, does nothing. Main thread only.
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

class OpenHyperlinks : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  // Scene data: the text whose links are followed; none means the text on this object.
  engine::Ref<engine::Text> text;

  // The page of a link id; none for an id the table lacks.
  static std::optional<std::string> PageOf(const std::string& linkId);

  void OnPointerClick(engine::PointerEventData& data) override;
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(text); }
};
