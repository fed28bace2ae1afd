// The renderer's GLSL ES 3.00 sources. The unit shader draws instanced meshes lit by one
// directional light plus ambient, with distance fog, a white hit flash, a tint, and for bodies
// with a baked clip the vertices read from the clip's textures, for pooled meshes from the
// pool's texture; the quad shader draws atlas quads with an optional clockwise fill cut.
#pragma once

namespace Ostrel::Platform::Shaders {

// Attribute slots shared by the sources and the vertex array set-up.
enum Slot : unsigned {
  // These numbers are written out again in the layout(location) lines of the sources below, so a
  // slot changes in both places.
  kPosition = 0,
  kNormal = 1,
  kColor = 2,
  // An attribute holds at most four floats, so the matrix takes four slots and the next free one
  // is 8.
  kModel = 4,  // four columns: 4..7
  kInstanceColor = 8,
  // x is the hit flash; y, z and w mean rows and blend for a baked clip, first vertex and count
  // for a pooled mesh.
  kInstanceParams = 9,
  // The quad slots reuse numbers of the unit shader's, so a vertex array set up for one program
  // does not fit the other.
  kQuadUv = 1,
  kQuadColor = 2,
  kQuadLocal = 3,
  kQuadRadial = 4,
};

// Baked and pooled draws read i_params.y and .z differently, so a draw sets at most one of the two
// switches. Each pooled texel works out its own row because a vertex can straddle two: vertex 341
// starts at texel 1023, so its position is at (1023, 0) and its normal at (0, 1). A clip replaces
// position and normal but keeps the mesh's colour. v_normal leaves here unnormalised, its length
// depending on the scale.
inline constexpr const char* kUnitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_params;
uniform mat4 u_viewProjection;
// A baked clip: column gl_VertexID of rows i_params.y and .z, blended by i_params.w. Vertex
// shader samplers default to lowp; the positions need the full half float.
uniform bool u_baked;
uniform highp sampler2D u_posTex;
uniform highp sampler2D u_normTex;
// A pooled mesh: i_params.z vertices from vertex i_params.y of the pool on, three texels each
// (position, normal, colour) in rows of 1024. The group draws as many vertices as its largest
// mesh; the ones past this mesh's end all go to one point outside the view, so their
// triangles have no area and are clipped.
uniform bool u_pooled;
uniform highp sampler2D u_poolTex;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
out float v_hit;
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec3 p = a_position;
  vec3 n = a_normal;
  vec4 color = a_color;
  if (u_pooled) {
    if (gl_VertexID >= int(i_params.z)) {
      gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
      return;
    }
    int t = 3 * (int(i_params.y) + gl_VertexID);
    p = texelFetch(u_poolTex, ivec2(t % 1024, t / 1024), 0).xyz;
    n = texelFetch(u_poolTex, ivec2((t + 1) % 1024, (t + 1) / 1024), 0).xyz;
    color = texelFetch(u_poolTex, ivec2((t + 2) % 1024, (t + 2) / 1024), 0);
  }
  if (u_baked) {
    ivec2 at0 = ivec2(gl_VertexID, int(i_params.y));
    ivec2 at1 = ivec2(gl_VertexID, int(i_params.z));
    p = mix(texelFetch(u_posTex, at0, 0).xyz, texelFetch(u_posTex, at1, 0).xyz, i_params.w);
    n = mix(texelFetch(u_normTex, at0, 0).xyz, texelFetch(u_normTex, at1, 0).xyz, i_params.w);
  }
  vec4 world = model * vec4(p, 1.0);
  // The cofactor matrix keeps normals right under any scale, even a zero one.
  mat3 m = mat3(model);
  mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  v_normal = cof * n;
  v_world = world.xyz;
  v_color = color * i_color;
  v_hit = clamp(i_params.x, 0.0, 1.0);
  gl_Position = u_viewProjection * world;
}
)";

// A normal of no length counts as up, which avoids a division by zero. u_lightDirection points
// towards the light and must have length 1, as it is not normalised here. Fog comes last and so
// covers the rim and flash too, but leaves alpha alone. With a range of (20, 60), a point 30 away
// gets (30 - 20) / 40 = 0.25 fog; the two ends must differ.
inline constexpr const char* kUnitFragment = R"(#version 300 es
precision highp float;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
in float v_hit;
uniform vec3 u_eye;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
uniform vec4 u_tint;
uniform float u_emissive;
uniform float u_rim;
out vec4 o_color;
void main() {
  float len = length(v_normal);
  vec3 n = len > 1e-6 ? v_normal / len : vec3(0.0, 1.0, 0.0);
  vec3 base = v_color.rgb * u_tint.rgb;
  vec3 lit = base * (u_ambient + u_lightColor * max(dot(n, u_lightDirection), 0.0));
  vec3 c = mix(lit, base, u_emissive);
  vec3 toEye = normalize(u_eye - v_world);
  c += u_rim * pow(1.0 - abs(dot(n, toEye)), 3.0) * vec3(0.4, 0.9, 1.0);
  c = mix(c, vec3(1.0), v_hit * 0.75);
  float fog = clamp((distance(u_eye, v_world) - u_fogRange.x) / (u_fogRange.y - u_fogRange.x),
                    0.0, 1.0);
  o_color = vec4(mix(c, u_fogColor, fog), v_color.a * u_tint.a);
}
)";

// a_radial is interpolated like the rest, so all corners of a quad need the same value for an even
// cut.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in float a_radial;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out float v_radial;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_radial = a_radial;
  gl_Position = u_projection * vec4(a_position, 1.0);
}
)";

// A negative v_radial means no cut. At 0.25 the top right quarter stays: an offset of (0.3, 0) is
// turn 0.25 and is kept, (-0.3, 0) gives -0.25, wrapped to 0.75, and is dropped. With u_atlasRows
// (0.25, 2), v 0.75 becomes 0.5 and then 1.0, while v 0.2 skips the shift and becomes 0.4.
// Discarded pixels write neither colour nor depth.
inline constexpr const char* kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in float v_radial;
uniform sampler2D u_atlas;
// The atlas stores only its rows in use: a sprite's v (>= 0.5) less x finds its stored row,
// and y scales to the texture's height. Neither step rounds (ui_atlas.h).
uniform vec2 u_atlasRows;
out vec4 o_color;
void main() {
  if (v_radial >= 0.0) {
    // Clockwise from the top: atan(x, y) is 0 straight up and grows to the right.
    vec2 d = v_local - vec2(0.5);
    float turn = atan(d.x, d.y) / 6.28318530718;
    if (turn < 0.0) turn += 1.0;
    if (turn > v_radial) discard;
  }
  float v = v_uv.y >= 0.5 ? v_uv.y - u_atlasRows.x : v_uv.y;
  vec4 c = texture(u_atlas, vec2(v_uv.x, v * u_atlasRows.y)) * v_color;
  if (c.a <= 0.0) discard;
  o_color = c;
}
)";

}  // namespace Ostrel::Platform::Shaders
