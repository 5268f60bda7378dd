/*
 * Joins one mesh onto the end of another.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Append(const Mesh& other) {
  // Taken before the insert: with 4 vertices present, incoming index 2 becomes 6.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  indices.reserve(indices.size() + other.indices.size());
  for (int i : other.indices) indices.push_back(i + base);
}

}  // namespace engine
