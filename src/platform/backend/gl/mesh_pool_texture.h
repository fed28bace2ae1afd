// The GPU side of the mesh pool: its vertices in one RGBA 32-bit float texture, read with
// texelFetch, uploaded again after meshes join or leave (at load time) and bound to a fixed
// texture unit while pooled groups draw. Needs a current GLES 3 context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include "platform/render/mesh_pool.h"

namespace Ostrel::Platform {

class MeshPoolTexture {
 public:
  // The texture unit the unit shader's pool sampler reads, after the baked clips' two.
  static constexpr GLint kUnit = 3;

  MeshPoolTexture();
  ~MeshPoolTexture();
  MeshPoolTexture(const MeshPoolTexture&) = delete;
  MeshPoolTexture& operator=(const MeshPoolTexture&) = delete;

  void Upload(const MeshPool& pool);
  void Bind() const;

 private:
  GLuint texture_ = 0;
};

}  // namespace Ostrel::Platform
