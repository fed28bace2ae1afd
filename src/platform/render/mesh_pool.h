// Small static meshes laid end to end as plain triangle lists (one vertex per corner), so
// objects of one material draw in one instanced call whatever their shapes: each instance
// names its mesh's first vertex and vertex count, and the vertex shader reads its vertex from
// the pool by its vertex index. The pool is laid out as the rows of an RGBA float texture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh_data.h"

namespace Ostrel::Platform {

// Where a pooled mesh's vertices are; count 0 for a mesh that is not in the pool.
struct PooledSpan {
  int first = 0;
  int count = 0;
};

class MeshPool {
 public:
  // Every instance of a pooled draw runs as many vertices as the largest mesh in it, so only
  // small meshes join; bigger ones keep a draw of their own.
  static constexpr int kMaxMeshVertices = 256;
  static constexpr int kTexelsPerVertex = 3;  // position, normal, colour
  static constexpr int kRowTexels = 1024;
  // The smallest GL_MAX_TEXTURE_SIZE GLES 3 allows.
  static constexpr int kMaxRows = 2048;

  // Takes the mesh in under its name, replacing an earlier one; false, and the name no longer
  // pooled, when the mesh is empty, too big, not whole triangles, indexes past its vertices or
  // does not fit.
  bool Add(const std::string& name, const MeshData& mesh);

  const std::map<std::string, PooledSpan>& Spans() const { return spans_; }
  // kRowTexels * Rows() texels of four floats.
  const std::vector<float>& Texels() const { return texels_; }
  int Rows() const { return rows_; }

 private:
  void Lay();

  std::map<std::string, std::vector<MeshVertex>> meshes_;
  std::map<std::string, PooledSpan> spans_;
  std::vector<float> texels_;
  int rows_ = 0;
};

}  // namespace Ostrel::Platform
