// A linked GLSL ES program, owned: compiles the two stages, links them and frees the program
// with the object. A shader that does not compile or link throws with the driver's log.
#pragma once

#include <GLES3/gl3.h>

namespace Ostrel::Platform {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace Ostrel::Platform
