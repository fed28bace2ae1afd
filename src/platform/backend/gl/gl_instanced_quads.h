// A unit quad (corners -1..1, attribute slot 0) drawn many times in one instanced call, each
// instance read from a buffer of the caller's instance structs. The buffer grows in place and
// is orphaned on every upload, so drawing a frame creates no GL objects and the driver may keep
// reading last frame's data. Needs a current GLES 3 context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Ostrel::Platform {

class GlInstancedQuads {
 public:
  struct Attribute {
    GLuint slot;
    GLint floats;  // 1..4
    std::size_t offset;
  };

  GlInstancedQuads(std::size_t instanceBytes, std::initializer_list<Attribute> attributes);
  ~GlInstancedQuads();
  GlInstancedQuads(const GlInstancedQuads&) = delete;
  GlInstancedQuads& operator=(const GlInstancedQuads&) = delete;

  void Upload(const void* instances, std::size_t count);
  // Draws instances [first, first + count) of the last upload.
  void Draw(std::size_t first, std::size_t count);

 private:
  std::size_t stride_;
  std::vector<Attribute> attributes_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  std::size_t capacity_ = 0;  // bytes
};

}  // namespace Ostrel::Platform
