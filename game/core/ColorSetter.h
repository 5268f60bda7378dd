#pragma once
// Takes its image's colour (and its procedural shape's gradient) from the palette entry it names.
// Only the authoring tool runs it; on the device every image keeps the colour stored with the scene.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/ShapeMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Graphic;
class Shape;
}  // namespace engine

class ColorSetter : public engine::Behaviour {
 public:
  // The palette entry to apply (picked from ColorSetterHelper::AllColors while authoring).
  std::string colorName;
  // Copies of the last applied entry, shown while authoring.
  engine::Color color = engine::Color::white;
  engine::ShapeFill gradient;

  // Applies the named entry; any failure (no palette, no such name, no image) ends it silently,
  // keeping what was already written.
  void UpdateColor();
  // The validation hook of the authoring tool.
  void OnValidate() { UpdateColor(); }

  void VisitRefs(engine::RefVisitor& visitor) override;

 private:
  engine::Ref<engine::Graphic> _image;
  engine::Ref<engine::Shape> _shapeImage;
};
