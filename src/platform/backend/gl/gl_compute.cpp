/*
 * Runs compute shaders on a hidden window and brings their images back as half-float bits.
 * ComputeContext::Create makes the context current, ComputeKernel::Build compiles into it, and
 * DispatchToImages uploads the input, runs the kernel and reads each image through a framebuffer.
 * Failures come back as text in an error string, with objects made so far released by their
 * owners. A kernel needs its context current for building, dispatching and destruction.
 */
#include "platform/backend/gl/gl_compute.h"

#include <GLES3/gl31.h>
#include <SDL.h>

#include <glm/gtc/packing.hpp>

namespace Ostrel::Platform {

namespace {

// Names made during one dispatch, deleted however it ends.
struct DispatchObjects {
  GLuint buffer = 0;
  GLuint framebuffer = 0;
  std::vector<GLuint> textures;

  // Runs on the early returns of DispatchToImages too. A name still 0 was never made and is
  // skipped.
  ~DispatchObjects() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (buffer) glDeleteBuffers(1, &buffer);
    if (!textures.empty()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  }
};

GLint GetInt(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLint GetIndexedInt(GLenum name, GLuint index) {
  GLint value = 0;
  glGetIntegeri_v(name, index, &value);
  return value;
}

// Gives "" when the job fits the device, else the first problem found. Sizes are compared here
// because GL itself would only raise an error code that does not say which value was wrong.
std::string CheckLimits(const ImageDispatch& job) {
  const GLint maxTexture = GetInt(GL_MAX_TEXTURE_SIZE);
  if (job.width <= 0 || job.height <= 0 || job.width > maxTexture || job.height > maxTexture)
    return "image size " + std::to_string(job.width) + " x " + std::to_string(job.height) +
           " is outside 1.." + std::to_string(maxTexture);
  if (job.buffer.empty()) return "the storage buffer is empty";
  const GLint maxBlock = GetInt(GL_MAX_SHADER_STORAGE_BLOCK_SIZE);
  if (job.buffer.size() > static_cast<std::size_t>(maxBlock))
    return "storage buffer of " + std::to_string(job.buffer.size()) +
           " bytes exceeds the device's " + std::to_string(maxBlock);
  for (GLuint axis = 0; axis < 3; ++axis) {
    const GLint maxGroups = GetIndexedInt(GL_MAX_COMPUTE_WORK_GROUP_COUNT, axis);
    // Zero groups is legal in GL but would run nothing and leave the images at zero, so it is
    // refused as well.
    if (job.groups[axis] == 0 || job.groups[axis] > static_cast<std::uint32_t>(maxGroups))
      return "work group count " + std::to_string(job.groups[axis]) + " on axis " +
             std::to_string(axis) + " is outside 1.." + std::to_string(maxGroups);
  }
  return "";
}

// Reads the RGBA16F texture attached to the bound framebuffer as half bit patterns. ES lets a
// driver choose the second read format; where it is not RGBA/HALF_FLOAT we read floats, which
// are exact halves already, and pack them.
void ReadHalfTexels(int width, int height, std::vector<std::uint16_t>& out) {
  // Four channels per texel: a 16 x 8 image takes 512 values. The first factor is widened so the
  // product is not computed in int.
  const std::size_t count = std::size_t(width) * height * 4;
  out.resize(count);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (GetInt(GL_IMPLEMENTATION_COLOR_READ_FORMAT) == GL_RGBA &&
      GetInt(GL_IMPLEMENTATION_COLOR_READ_TYPE) == GL_HALF_FLOAT) {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_HALF_FLOAT, out.data());
    return;
  }
  // RGBA with GL_FLOAT is the pair ES accepts for any float colour buffer, so this path needs no
  // further query.
  std::vector<float> floats(count);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, floats.data());
  for (std::size_t i = 0; i < count; ++i) out[i] = glm::packHalf1x16(floats[i]);
}

// SDL picks the window's surface config and the context from these; others may change them
// between our calls, so they are set before each.
void RequestEs31() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// One hidden window serves every compute context of the process and stays until exit, video
// with it: destroying it would unload the GL driver, whose own allocations leak checkers then
// report against us.
SDL_Window* SharedWindow(std::string& error) {
  // Stays null after a failure, so the next Create tries again from the start.
  static SDL_Window* window = nullptr;
  if (window) return window;
  // The offscreen driver needs no display; a hint at default priority yields to SDL_VIDEODRIVER.
  const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!videoWasUp) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  const int initResult = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Takes the hint back at once, so a later start of video elsewhere in the process does not turn
  // offscreen because of it.
  if (!videoWasUp) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (initResult != 0) {
    error = std::string("no video for a GL context: ") + SDL_GetError();
    return nullptr;
  }
  RequestEs31();
  window = SDL_CreateWindow("compute", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    error = std::string("no window for a GL context: ") + SDL_GetError();
    // Gives back the count this call took from SDL's video subsystem. On success the count is
    // kept, so someone else's quit does not close video under the shared window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return window;
}

}  // namespace

std::unique_ptr<ComputeContext> ComputeContext::Create(std::string& error) {
  SDL_Window* window = SharedWindow(error);
  if (!window) return nullptr;
  RequestEs31();
  // The constructor is private, which rules out make_unique. Held in the pointer from here on, the
  // context is deleted by the destructor on the early returns below.
  std::unique_ptr<ComputeContext> ctx(new ComputeContext());
  ctx->context_ = SDL_GL_CreateContext(window);
  if (!ctx->context_) {
    error = std::string("no OpenGL ES 3.1 context: ") + SDL_GetError();
    return nullptr;
  }
  // SDL_GL_CreateContext leaves the new context current, so these queries already speak to it.
  const GLint major = GetInt(GL_MAJOR_VERSION);
  const GLint minor = GetInt(GL_MINOR_VERSION);
  // A 3.0 context is refused; 3.1, 3.2 and any higher major version pass.
  if (major < 3 || (major == 3 && minor < 1)) {
    error = "the GL context is ES " + std::to_string(major) + "." + std::to_string(minor) +
            ", compute needs 3.1";
    return nullptr;
  }
  auto text = [](GLenum name) {
    // glGetString can return null on an error, and a std::string must not be built from null.
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  ctx->description_ = text(GL_VERSION) + " | " + text(GL_RENDERER);
  return ctx;
}

ComputeContext::~ComputeContext() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

std::unique_ptr<ComputeKernel> ComputeKernel::Build(const char* source, std::string& error) {
  const GLuint shader = glCreateShader(GL_COMPUTE_SHADER);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed so that it reads as an empty string should the driver write no log; a longer log is
    // cut to fit.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    error = std::string("compute shader does not compile: ") + log;
    return nullptr;
  }
  std::unique_ptr<ComputeKernel> kernel(new ComputeKernel());
  kernel->program_ = glCreateProgram();
  glAttachShader(kernel->program_, shader);
  glLinkProgram(kernel->program_);
  // A shader attached to a program is only marked for deletion here, and goes when the program
  // does.
  glDeleteShader(shader);
  glGetProgramiv(kernel->program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(kernel->program_, sizeof log, nullptr, log);
    // Returning drops `kernel`, whose destructor deletes the program that did not link.
    error = std::string("compute shader does not link: ") + log;
    return nullptr;
  }
  // Writes three ints, which groupSize_ has room for. GL answers this query only for a linked
  // program with a compute stage.
  glGetProgramiv(kernel->program_, GL_COMPUTE_WORK_GROUP_SIZE, kernel->groupSize_.data());
  return kernel;
}

ComputeKernel::~ComputeKernel() {
  if (program_) glDeleteProgram(program_);
}

// Works in a fixed order: limits, storage buffer, int uniforms, zeroed images, dispatch, readback.
// `images` is resized only after the dispatch, so a missing name or an exceeded limit leaves it as
// it was, while a failure during readback can leave it partly filled.
bool ComputeKernel::DispatchToImages(const ImageDispatch& job,
                                     std::vector<std::vector<std::uint16_t>>& images,
                                     std::string& error) const {
  error = CheckLimits(job);
  if (!error.empty()) return false;
  // Empties the queue of errors left by earlier GL calls, so the check at the end reports only
  // what happened here.
  while (glGetError() != GL_NO_ERROR) {
  }
  DispatchObjects objects;
  // glUniform1i below writes to the program in use, so this comes before the uniforms.
  glUseProgram(program_);

  const std::string bufferName(job.bufferName);
  const GLuint block =
      glGetProgramResourceIndex(program_, GL_SHADER_STORAGE_BLOCK, bufferName.c_str());
  if (block == GL_INVALID_INDEX) {
    error = "the kernel has no storage block \"" + bufferName + "\"";
    return false;
  }
  // Asks the linked program for the block's binding point, so the caller gives only the block's
  // name.
  const GLenum bindingProp = GL_BUFFER_BINDING;
  GLint binding = 0;
  glGetProgramResourceiv(program_, GL_SHADER_STORAGE_BLOCK, block, 1, &bindingProp, 1, nullptr,
                         &binding);
  glGenBuffers(1, &objects.buffer);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, objects.buffer);
  glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(job.buffer.size()),
               job.buffer.data(), GL_STATIC_DRAW);
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), objects.buffer);

  for (const auto& [name, value] : job.ints) {
    const std::string uniform(name);
    const GLint location = glGetUniformLocation(program_, uniform.c_str());
    // A uniform that the shader declares but does not use may be dropped by the linker, and then
    // counts as missing too.
    if (location < 0) {
      error = "the kernel has no int uniform \"" + uniform + "\"";
      return false;
    }
    glUniform1i(location, value);
  }

  // Made once and shared by all images: 8 x 4 texels take 128 zeros. Texels the kernel does not
  // write therefore read back as 0.
  const std::vector<std::uint16_t> zeros(std::size_t(job.width) * job.height * 4, 0);
  for (std::string_view name : job.imageNames) {
    const std::string uniform(name);
    const GLint location = glGetUniformLocation(program_, uniform.c_str());
    if (location < 0) {
      error = "the kernel has no image uniform \"" + uniform + "\"";
      return false;
    }
    GLint unit = 0;
    // The value of an image uniform is its image unit, here the one set by the shader's
    // layout(binding = N).
    glGetUniformiv(program_, location, &unit);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Recorded at once, so a failure on a later name still frees it. The order follows imageNames,
    // which is what makes images[k] belong to imageNames[k].
    objects.textures.push_back(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // ES 3.1 accepts only textures with immutable storage in glBindImageTexture, so glTexImage2D
    // would not do here.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA16F, job.width, job.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, job.width, job.height, GL_RGBA, GL_HALF_FLOAT,
                    zeros.data());
    glBindImageTexture(static_cast<GLuint>(unit), texture, 0, GL_FALSE, 0, GL_WRITE_ONLY,
                       GL_RGBA16F);
  }
  glBindTexture(GL_TEXTURE_2D, 0);

  glDispatchCompute(job.groups[0], job.groups[1], job.groups[2]);
  // Image writes from a compute shader are not ordered against later GL calls by themselves. The
  // images are read as framebuffer attachments, so this is the matching bit; without it the
  // readback could see old texels.
  glMemoryBarrier(GL_FRAMEBUFFER_BARRIER_BIT);

  // ES has no call that reads a texture directly, so each image is attached to a framebuffer and
  // read from there. One framebuffer serves them all in turn.
  glGenFramebuffers(1, &objects.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
  images.resize(objects.textures.size());
  for (std::size_t k = 0; k < objects.textures.size(); ++k) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, objects.textures[k],
                           0);
    // Checked before reading, since RGBA16F can be a colour attachment only where the driver has
    // the extension.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "this GL cannot read RGBA16F images back (it lacks EXT_color_buffer_float)";
      return false;
    }
    ReadHalfTexels(job.width, job.height, images[k]);
  }
  glUseProgram(0);
  // Comes after the readback, so it covers the uploads, the dispatch and the reads. On false the
  // images may already hold data, which the caller should ignore.
  if (const GLenum glError = glGetError(); glError != GL_NO_ERROR) {
    error = "GL error " + std::to_string(glError) + " during the compute dispatch";
    return false;
  }
  return true;
}

}  // namespace Ostrel::Platform
