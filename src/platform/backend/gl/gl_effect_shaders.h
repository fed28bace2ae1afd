// GLSL ES 3.00 sources of the effect passes. Blob shadows are soft dark ellipses laid flat on
// the ground under each caster; particles are camera-facing quads, a soft dot or a four-pointed
// sparkle. Both fade into the distance fog like the meshes they sit among.
#pragma once

namespace Ostrel::Platform::EffectShaders {

// Attribute slots shared by the sources and the vertex array set-up.
enum Slot : unsigned {
  kCorner = 0,          // the quad's corner, -1..1
  kShadowCenter = 1,    // xyz on the ground, w: opacity
  kShadowShape = 2,     // half width, half length, cos and sin of the heading
  kParticleCenter = 1,  // xyz, w: size
  kParticleColor = 2,
  kParticleSparkle = 3,
};

inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_center;
layout(location = 2) in vec4 i_shape;
uniform mat4 u_viewProjection;
uniform vec3 u_eye;
uniform vec2 u_fogRange;
out vec2 v_local;
out float v_alpha;
void main() {
  // Across the caster along x, along its heading along y; heading (sin, cos) in the xz plane.
  vec2 p = a_corner * i_shape.xy;
  vec2 xz = vec2(p.x * i_shape.z + p.y * i_shape.w, p.y * i_shape.z - p.x * i_shape.w);
  vec3 world = vec3(i_center.x + xz.x, i_center.y, i_center.z + xz.y);
  float fog = clamp((distance(u_eye, world) - u_fogRange.x) / (u_fogRange.y - u_fogRange.x),
                    0.0, 1.0);
  v_local = a_corner;
  v_alpha = i_center.w * (1.0 - fog);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_local;
in float v_alpha;
out vec4 o_color;
void main() {
  float a = v_alpha * (1.0 - smoothstep(0.3, 1.0, length(v_local)));
  if (a <= 0.004) discard;
  o_color = vec4(0.04, 0.04, 0.08, a);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_center;
layout(location = 2) in vec4 i_color;
layout(location = 3) in float i_sparkle;
uniform mat4 u_viewProjection;
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_eye;
uniform vec2 u_fogRange;
out vec2 v_local;
out vec4 v_color;
out float v_sparkle;
void main() {
  vec3 world = i_center.xyz + (u_right * a_corner.x + u_up * a_corner.y) * (0.5 * i_center.w);
  float fog = clamp((distance(u_eye, world) - u_fogRange.x) / (u_fogRange.y - u_fogRange.x),
                    0.0, 1.0);
  v_local = a_corner;
  v_color = vec4(i_color.rgb, i_color.a * (1.0 - fog));
  v_sparkle = i_sparkle;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 v_local;
in vec4 v_color;
in float v_sparkle;
out vec4 o_color;
void main() {
  float r = length(v_local);
  float a;
  if (v_sparkle > 0.5) {
    vec2 q = abs(v_local);
    float rays = max(0.0, 1.0 - min(q.x, q.y) * 7.0) * max(0.0, 1.0 - r);
    a = clamp(rays + max(0.0, 1.0 - r * 2.5), 0.0, 1.0);
  } else {
    a = pow(max(0.0, 1.0 - r), 1.6);
  }
  a *= v_color.a;
  if (a <= 0.004) discard;
  o_color = vec4(v_color.rgb, a);
}
)";

}  // namespace Ostrel::Platform::EffectShaders
