#pragma once
// Small pieces the scene builders share: stretched and centred rectangles, rounded panels, labels and
// pill buttons in the game's soft palette.
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Button;
class Shape;
class Text;
}  // namespace engine

class SceneWidgets {
 public:
  struct Palette {
    static engine::Color Ink() { return engine::Color::FromRgb(0x3D3A5C); }
    static engine::Color Muted() { return engine::Color::FromRgb(0x8A87A8); }
    static engine::Color Card() { return engine::Color::FromRgb(0xFFFDF9); }
    static engine::Color Backdrop() { return engine::Color(0.12f, 0.10f, 0.22f, 0.55f); }
  };

  // A child filling its parent, `inset` units in from every edge.
  static engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent, float inset = 0.0f);
  // A child of a fixed size centred on the point `position` from the parent's centre.
  static engine::GameObject* Centered(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size);
  // A child of a fixed size whose top edge is `top` units below the parent's top, centred across.
  static engine::GameObject* FromTop(const std::string& name, engine::GameObject* parent, float top, engine::Vector2 size);

  // A turning ring of dots `diameter` wide centred on `position`, the dots fading around it in `color`.
  static engine::GameObject* Spinner(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                     float diameter, engine::Color color);

  // A rounded rectangle on the object, flat colour.
  static engine::Shape* Panel(engine::GameObject* object, engine::Color color, float cornerRadius);
  // A rounded rectangle on the object with a vertical gradient (bottom colour, top colour).
  static engine::Shape* GradientPanel(engine::GameObject* object, engine::Color bottom, engine::Color top,
                                      float cornerRadius);
  // A card on the object: a soft shadow `drop` units below and a rounded face over it, both children
  // drawn before anything added to the object later.
  static engine::Shape* Card(engine::GameObject* object, engine::Color face, float cornerRadius, float drop,
                             float shadowAlpha);
  // A centred label filling the object; it takes no touches.
  static engine::Text* Label(engine::GameObject* object, const std::string& text, float size, engine::Color color,
                             bool bold = false);
  // A pill-shaped gradient button with a white bold caption and a soft shadow below it.
  static engine::Button* PillButton(const std::string& name, engine::GameObject* parent, float top,
                                    const std::string& caption, engine::Color bottomColor, engine::Color topColor,
                                    engine::Vector2 size = {760, 168});
};
