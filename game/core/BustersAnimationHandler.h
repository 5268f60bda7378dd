#pragma once
// Shows a random character of `alpha` on each of its texts (the letters that flicker on the
// power-up buttons); ChangeCharecter is bound in the scene.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class BustersAnimationHandler : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Text>> texts;
  std::u32string alpha = U"     ";

  void ChangeCharecter();
  void VisitRefs(engine::RefVisitor& visitor) override;
};
