// Simulates the scene's particles (ParticleEmitters) and draws them as camera-facing quads:
// the blended ones (smoke) first, then the glowing ones added on top, one instanced call each.
// Depth test on, depth write off, so particles hide behind the world but never behind each
// other. Needs a current GLES 3 context for its whole life.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/backend/gl/gl_instanced_quads.h"
#include "platform/backend/gl/gl_shader.h"
#include "platform/particles/particle_emitters.h"
#include "platform/render/camera.h"
#include "platform/render/frame_objects.h"

namespace Ostrel::Platform {

struct ParticleInstance {
  glm::vec4 center{0.0f};  // xyz, w: size
  glm::vec4 color{1.0f};
  float sparkle = 0.0f;
};

class ParticlePass {
 public:
  ParticlePass();

  // Moves the particles on by dt seconds and emits what the scene's effects are due.
  void Update(const FrameObjects& objects, float dt) { emitters_.Update(objects.effects, dt); }
  // Returns the draw calls made (0 to 2).
  int Draw(const Camera& camera, const glm::mat4& viewProjection, const glm::vec2& fogRange);
  int Count() const { return static_cast<int>(emitters_.Pool().Live().size()); }

 private:
  GlProgram program_;
  GlInstancedQuads quads_;
  ParticleEmitters emitters_;
  std::vector<ParticleInstance> instances_;
};

}  // namespace Ostrel::Platform
