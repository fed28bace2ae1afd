// Blob shadows: every casting ShadowCaster of the scene (see shadow_caster.h) becomes one soft
// ellipse on the ground (the y = 0 plane), and all of them are drawn in one instanced call. The
// renderer draws them over the opaque world with depth test on and depth write off, so they darken
// the road but never show through the units standing on them. Collect is apart from the GL work so
// it can be checked without a context.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/backend/gl/gl_instanced_quads.h"
#include "platform/backend/gl/gl_shader.h"
#include "platform/render/frame_objects.h"

namespace Ostrel::Platform {

class ShadowCaster;

struct ShadowInstance {
  glm::vec4 center{0.0f};  // xyz on the ground, w: opacity
  glm::vec4 shape{0.0f};   // half width, half length, cos and sin of the heading
};

class ShadowPass {
 public:
  // Above this height a caster leaves no shadow; below it the ellipse shrinks and fades.
  static constexpr float kFadeHeight = 4.0f;
  // A body sinking into the ground (or falling off it) loses its shadow over this depth.
  static constexpr float kSinkDepth = 1.0f;
  // Lifted off the ground plane so the road never wins the depth test.
  static constexpr float kLift = 0.02f;

  ShadowPass();

  // The shadows of a frame's active casters, replacing out's contents (capacity kept).
  static void Collect(const FrameObjects& objects, std::vector<ShadowInstance>& out);

  // This frame's shadows.
  void Build(const FrameObjects& objects) { Collect(objects, shadows_); }
  // Returns the draw calls made (0 or 1). Leaves another program bound.
  int Draw(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec2& fogRange);
  int Count() const { return static_cast<int>(shadows_.size()); }

 private:
  GlProgram program_;
  GlInstancedQuads quads_;
  std::vector<ShadowInstance> shadows_;
};

}  // namespace Ostrel::Platform
