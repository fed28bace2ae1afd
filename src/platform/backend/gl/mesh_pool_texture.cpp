#include "platform/backend/gl/mesh_pool_texture.h"

#include <algorithm>

namespace Ostrel::Platform {

MeshPoolTexture::MeshPoolTexture() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Float textures do not filter, and a mipmapping filter on a texture without mipmaps would
  // leave it incomplete; texelFetch ignores filtering otherwise.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

MeshPoolTexture::~MeshPoolTexture() {
  glDeleteTextures(1, &texture_);
}

void MeshPoolTexture::Upload(const MeshPool& pool) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // An empty pool still gets a row, so the texture is never incomplete.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, MeshPool::kRowTexels, std::max(pool.Rows(), 1), 0,
               GL_RGBA, GL_FLOAT, pool.Rows() > 0 ? pool.Texels().data() : nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void MeshPoolTexture::Bind() const {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace Ostrel::Platform
