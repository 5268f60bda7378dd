#pragma once
// One named colour of the palette: the colour an image takes and the gradient its procedural shape
// takes. Compared by value; `ToString` gives a readable form for logs.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/ShapeMesh.h"

struct ColorConfig {
  std::string Name;
  engine::Color Color = engine::Color::white;
  engine::ShapeFill Gradient;

  friend bool operator==(const ColorConfig& a, const ColorConfig& b);
  std::string ToString() const;
};
