#include "platform/backend/gl/shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/gl/gl_effect_shaders.h"
#include "platform/core/node.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"

namespace Ostrel::Platform {

ShadowPass::ShadowPass()
    : program_(EffectShaders::kShadowVertex, EffectShaders::kShadowFragment),
      quads_(sizeof(ShadowInstance),
             {{EffectShaders::kShadowCenter, 4, offsetof(ShadowInstance, center)},
              {EffectShaders::kShadowShape, 4, offsetof(ShadowInstance, shape)}}) {}

void ShadowPass::Collect(const Scene& scene, std::vector<ShadowCaster*>& scratch,
                         std::vector<ShadowInstance>& out) {
  scratch.clear();
  out.clear();
  scene.FindObjectsOfType<ShadowCaster>(scratch);
  for (const ShadowCaster* caster : scratch) {
    const Node& node = *caster->GetNode();
    if (const auto* body = node.GetComponent<Renderer>(); body && !body->IsVisible()) continue;
    const glm::vec3 at = node.Position();
    const float off = at.y >= 0.0f ? at.y / kFadeHeight : -at.y / kSinkDepth;
    const float nearGround = 1.0f - std::clamp(off, 0.0f, 1.0f);
    const float opacity = caster->Opacity() * nearGround;
    if (opacity <= 0.0f) continue;
    const glm::vec3 scale = node.LossyScale();
    const glm::vec2 half = 0.5f * caster->Size() * glm::vec2(std::abs(scale.x), std::abs(scale.z)) *
                           (0.6f + 0.4f * nearGround);
    const glm::vec3 forward = node.Forward();
    const float flat = std::hypot(forward.x, forward.z);
    const glm::vec2 heading =
        flat > 1e-5f ? glm::vec2(forward.z, forward.x) / flat : glm::vec2(1.0f, 0.0f);
    out.push_back({{at.x, kLift, at.z, opacity}, {half.x, half.y, heading.x, heading.y}});
  }
}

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
