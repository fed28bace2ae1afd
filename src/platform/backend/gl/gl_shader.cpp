/*
 * Compiles the vertex stage, then the fragment stage, and links them into the one GL object that
 * is kept, the program. A step that fails frees what was made before it, then reaches Fail with
 * the driver's log. A GL context has to be current throughout, the destructor included.
 */
#include "platform/backend/gl/gl_shader.h"

#include <stdexcept>
#include <string>

#include "platform/core/fail.h"

namespace Ostrel::Platform {
namespace {

std::string Log(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing null; an empty log reports 0, and the string still gets
  // one character.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

// The compiled shader, or 0 with the compiler's log in `error`.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  error = "shader does not compile: " + Log(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  std::string error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) Fail(std::runtime_error(error));
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    Fail(std::runtime_error(error));
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    // Read before the delete, which takes the log with it.
    const std::string log = Log(program_, true);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(program_);
    Fail(std::runtime_error("shader program does not link: " + log));
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

}  // namespace Ostrel::Platform
