#pragma once
// Triangle lists that every graphic is drawn with: positions, a colour and texture coordinates per
// vertex. Graphics build them in their own rectangle's units (y up); the canvas maps them to pixels.
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {


// Same layout as the backend's vertex (two floats, four colour bytes, two floats).
struct Vertex {
  float x = 0.f, y = 0.f;
  Color32 color;
  float u = 0.f, v = 0.f;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
  int AddVertex(float x, float y, Color32 color, float u = 0.f, float v = 0.f) {
    vertices.push_back(Vertex{x, y, color, u, v});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Two triangles a-b-c, a-c-d.
  void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
  // Appends another mesh (its indices shifted).
  void Append(const Mesh& other);
};

}  // namespace engine
