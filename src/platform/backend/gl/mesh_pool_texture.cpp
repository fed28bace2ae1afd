#include "platform/backend/gl/mesh_pool_texture.h"

#include <algorithm>

#include "platform/backend/gl/gl_texture.h"

namespace Ostrel::Platform {

MeshPoolTexture::MeshPoolTexture() {
  texture_ = NewClampedTexture(GL_NEAREST);  // float textures do not filter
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
