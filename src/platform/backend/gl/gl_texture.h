// A new 2D texture clamped at its edges, with one filter both ways, left bound. Data textures
// read by texelFetch take GL_NEAREST: a mipmapping filter on a texture without mipmaps would
// leave it incomplete and read as zero.
#pragma once

#include <GLES3/gl3.h>

namespace Ostrel::Platform {

inline GLuint NewClampedTexture(GLint filter) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace Ostrel::Platform
