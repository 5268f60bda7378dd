/*
 * Copies a named palette entry onto the image and shape of its own object. UpdateColor looks the
 * entry up, stores its values in the setter, then finds the image and the shape and keeps both
 * references for later calls. A missing piece ends the work at that point.
 */
#include "game/core/ColorSetter.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shape.h"
#include "game/core/ColorSetterHelper.h"

void ColorSetter::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(_image, _shapeImage);
}

void ColorSetter::UpdateColor() {
  try {
    const ColorConfig* entry = ColorSetterHelper::Palette().GetColor(colorName);
    if (!entry) return;
    // Written before the image is looked up, so these copies change even on an object without one.
    color = entry->Color;
    gradient = entry->Gradient;
    if (!_image) _image = gameObject().GetComponent<engine::Graphic>();
    if (!_image) return;
    _image->SetColor(color);
    if (!_shapeImage) _shapeImage = gameObject().GetComponent<engine::Shape>();
    if (!_shapeImage) return;
    const engine::ShapeFill& g = entry->Gradient;
    // A disabled gradient is cleared rather than skipped, so one applied earlier does not stay.
    if (g.gradient) _shapeImage->SetGradient(g.from, g.to, g.angle);
    else _shapeImage->ClearGradient();
  } catch (const std::exception&) {
    // A missing palette or image changes nothing: the scene's stored colour stays.
  }
}
