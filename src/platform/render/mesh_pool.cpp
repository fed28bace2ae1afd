/*
 * Copies small meshes into per-corner vertex lists and lays them all out again as one float
 * texture after each Add. A new mesh can shift the others, since they lie in name order, so spans
 * and texels read before an Add are out of date after it.
 */
#include "platform/render/mesh_pool.h"

#include <cstddef>
#include <cstdint>

namespace Ostrel::Platform {

bool MeshPool::Add(const std::string& name, const MeshData& mesh) {
  // Erased before the sizes are summed, so a replaced mesh does not count against its own
  // successor.
  meshes_.erase(name);
  const std::size_t corners = mesh.indices.size();
  std::size_t pooled = 0;
  for (const auto& [other, vertices] : meshes_) pooled += vertices.size();
  const bool fits =
      corners > 0 && corners % 3 == 0 && corners <= static_cast<std::size_t>(kMaxMeshVertices) &&
      (pooled + corners) * kTexelsPerVertex <= static_cast<std::size_t>(kRowTexels) * kMaxRows;
  bool inRange = true;
  for (std::uint32_t i : mesh.indices) inRange = inRange && i < mesh.vertices.size();
  if (fits && inRange) {
    std::vector<MeshVertex>& vertices = meshes_[name];
    for (std::uint32_t i : mesh.indices) vertices.push_back(mesh.vertices[i]);
  }
  Lay();
  return fits && inRange;
}

void MeshPool::Lay() {
  spans_.clear();
  texels_.clear();
  int first = 0;
  for (const auto& [name, vertices] : meshes_) {
    const int count = static_cast<int>(vertices.size());
    spans_.emplace(name, PooledSpan{first, count});
    first += count;
    for (const MeshVertex& v : vertices)
      texels_.insert(texels_.end(),
                     {v.position.x, v.position.y, v.position.z, 0.0f, v.normal.x, v.normal.y,
                      v.normal.z, 0.0f, v.color.r, v.color.g, v.color.b, v.color.a});
  }
  // Rounds up to whole rows: 400 vertices give 4800 floats, and at 4096 a row that makes 2 rows,
  // zero-padded to 8192. A vertex may straddle rows: vertex 341 starts at texel 1023, the last of
  // row 0.
  const std::size_t rowFloats = static_cast<std::size_t>(kRowTexels) * 4;
  rows_ = static_cast<int>((texels_.size() + rowFloats - 1) / rowFloats);
  texels_.resize(static_cast<std::size_t>(rows_) * rowFloats, 0.0f);
}

}  // namespace Ostrel::Platform
