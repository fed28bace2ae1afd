/*
 * Draws the ellipses that Build last stored in shadows_, using one upload and one instanced call.
 * With none stored it returns before touching any GL state.
 */
#include "platform/backend/gl/shadow_pass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/gl/gl_effect_shaders.h"

namespace Ostrel::Platform {

// Component counts and offsets must follow ShadowInstance: two vec4s, at bytes 0 and 16.
ShadowPass::ShadowPass()
    : program_(EffectShaders::kShadowVertex, EffectShaders::kShadowFragment),
      quads_(sizeof(ShadowInstance),
             {{EffectShaders::kShadowCenter, 4, offsetof(ShadowInstance, center)},
              {EffectShaders::kShadowShape, 4, offsetof(ShadowInstance, shape)}}) {}

int ShadowPass::Draw(const glm::mat4& viewProjection, const glm::vec3& eye,
                     const glm::vec2& fogRange) {
  if (shadows_.empty()) return 0;
  quads_.Upload(shadows_.data(), shadows_.size());
  glUseProgram(program_.Id());
  glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform3fv(program_.Uniform("u_eye"), 1, glm::value_ptr(eye));
  glUniform2fv(program_.Uniform("u_fogRange"), 1, glm::value_ptr(fogRange));
  glEnable(GL_DEPTH_TEST);
  // Collect puts every center at the same height, so with depth writes on, overlapping ellipses
  // would compete in the depth test.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The framebuffer's alpha stays as the opaque world left it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  quads_.Draw(0, shadows_.size());
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace Ostrel::Platform
