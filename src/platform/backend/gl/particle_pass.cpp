/*
 * Turns the live particles into one instance array with all blended particles ahead of all
 * additive ones, so a single upload serves both draws and only the blend function changes between
 * them. The constructor ties the shader's attributes to the fields of ParticleInstance. Draw
 * refills the array each time, then puts back the blend and depth-write state it changed.
 */
#include "platform/backend/gl/particle_pass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/gl/gl_effect_shaders.h"
#include "platform/core/node.h"

namespace Ostrel::Platform {

ParticlePass::ParticlePass()
    : program_(EffectShaders::kParticleVertex, EffectShaders::kParticleFragment),
      quads_(sizeof(ParticleInstance),
             {{EffectShaders::kParticleCenter, 4, offsetof(ParticleInstance, center)},
              {EffectShaders::kParticleColor, 4, offsetof(ParticleInstance, color)},
              {EffectShaders::kParticleSparkle, 1, offsetof(ParticleInstance, sparkle)}}) {
  instances_.reserve(emitters_.Pool().Capacity());
}

int ParticlePass::Draw(const Camera& camera, const glm::mat4& viewProjection,
                       const glm::vec2& fogRange) {
  const std::vector<Particle>& live = emitters_.Pool().Live();
  if (live.empty()) return 0;
  instances_.clear();
  // Two walks over the pool split it by kind and keep the pool's order within each. Additive A,
  // smoke B, additive C become B, A, C with blended = 1, drawn as ranges (0, 1) and (1, 2).
  const auto append = [&](bool additive) {
    for (const Particle& p : live)
      if (p.additive == additive)
        instances_.push_back(
            {glm::vec4(p.position, p.CurrentSize()), p.CurrentColor(), p.sparkle ? 1.0f : 0.0f});
  };
  append(false);
  const std::size_t blended = instances_.size();
  append(true);
  quads_.Upload(instances_.data(), instances_.size());

  const Node& eye = *camera.GetNode();
  glUseProgram(program_.Id());
  glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform3fv(program_.Uniform("u_right"), 1, glm::value_ptr(eye.Right()));
  glUniform3fv(program_.Uniform("u_up"), 1, glm::value_ptr(eye.Up()));
  glUniform3fv(program_.Uniform("u_eye"), 1, glm::value_ptr(eye.Position()));
  glUniform2fv(program_.Uniform("u_fogRange"), 1, glm::value_ptr(fogRange));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Both keep the framebuffer's alpha as the opaque world left it.
  int draws = 0;
  if (blended > 0) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    quads_.Draw(0, blended);
    ++draws;
  }
  // Glow comes second because smoke drawn over it would dim it.
  if (blended < instances_.size()) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    quads_.Draw(blended, instances_.size() - blended);
    ++draws;
  }
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so leaving it off would stop later depth clears.
  glDepthMask(GL_TRUE);
  return draws;
}

}  // namespace Ostrel::Platform
