/*
 * Builds the game's meshes as named triangle lists with flat colours. Animated bodies take the
 * bind pose of their rigs, while props are assembled from boxes, cylinders and balls by small
 * functions in a table, each run on a fresh Builder. Every primitive ends in Tri, which works out
 * the face normal and appends the vertices. Names walks the same tables without making geometry.
 */
#include "content/meshes.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <string_view>

#include "content/baked_bodies.h"
#include "content/rig/models.h"
#include "platform/core/libm.h"

namespace Ostrel::Kv::Meshes {
namespace {

using glm::vec3;
using Platform::MeshData;
using Platform::MeshVertex;

// Flat-shaded triangles: every face gets its own vertices so edges stay crisp. Each primitive
// knows its centre, so normals are turned outwards whatever order the corners come in.
class Builder {
 public:
  // The point called inside lies behind the face and is used only to choose the normal's
  // direction.
  void Tri(vec3 a, vec3 b, vec3 c, vec3 inside, vec3 color) {
    vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The cross product's length is twice the triangle's area; a face with almost none has no
    // usable normal and is dropped.
    if (len < 1e-8f) return;
    n /= len;
    // Only the normal is turned. The indices keep the order the corners came in, so winding can
    // differ between faces.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) n = -n;
    for (const vec3& p : {a, b, c}) {
      // The index is read before the push, so it is that of the vertex about to be added.
      mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
      mesh_.vertices.push_back(MeshVertex{p, n, glm::vec4(color, 1.0f)});
    }
  }
  // Corners must go round the outline, since the split runs from a to c; a crossed order would
  // give overlapping triangles.
  void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside, vec3 color) {
    Tri(a, b, c, inside, color);
    Tri(a, c, d, inside, color);
  }

  void Box(vec3 center, vec3 size, vec3 color) {
    const vec3 h = size * 0.5f;
    vec3 p[8];
    for (int i = 0; i < 8; ++i)
      p[i] = center + vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    Quad(p[0], p[1], p[3], p[2], center, color);  // back
    Quad(p[4], p[5], p[7], p[6], center, color);  // front
    Quad(p[0], p[2], p[6], p[4], center, color);  // left
    Quad(p[1], p[3], p[7], p[5], center, color);  // right
    Quad(p[0], p[1], p[5], p[4], center, color);  // bottom
    Quad(p[2], p[3], p[7], p[6], center, color);  // top
  }

  // Upright; a top radius of 0 makes a cone.
  void Cylinder(vec3 base, float radius, float topRadius, float height, int segments, vec3 color) {
    const vec3 top = base + vec3(0.0f, height, 0.0f);
    const vec3 mid = base + vec3(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < segments; ++i) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      const float a1 =
          glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
      const vec3 d0(Platform::Libm::Sin(a0), 0.0f, Platform::Libm::Cos(a0));
      const vec3 d1(Platform::Libm::Sin(a1), 0.0f, Platform::Libm::Cos(a1));
      const vec3 b0 = base + d0 * radius, b1 = base + d1 * radius;
      const vec3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
      // With a zero top radius t0 and t1 meet at the top, so each side needs one triangle and
      // there is no cap.
      if (topRadius > 0.0f) {
        Quad(b0, b1, t1, t0, mid, color);
        Tri(top, t0, t1, base, color);
      } else {
        Tri(b0, b1, top, mid, color);
      }
      // The far end serves as the inside point for each cap, which makes the bottom normals point
      // down and the top ones up.
      Tri(base, b0, b1, top, color);
    }
  }

  // The radii are per axis, so unequal ones give an ellipsoid. Rings run from the +y pole down;
  // the defaults make 48 triangles.
  void Ball(vec3 center, vec3 radii, vec3 color, int rings = 4, int segments = 8) {
    auto at = [&](int ring, int seg) {
      const float th = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
      const float ph =
          glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
      return center + radii * vec3(Platform::Libm::Sin(th) * Platform::Libm::Sin(ph),
                                   Platform::Libm::Cos(th),
                                   Platform::Libm::Sin(th) * Platform::Libm::Cos(ph));
    };
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        const vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
        // At the first ring a and b are both the pole, at the last c and d are, so one triangle
        // fills the cell there.
        if (r == 0)
          Tri(a, c, d, center, color);
        else if (r == rings - 1)
          Tri(a, b, c, center, color);
        else
          Quad(a, b, c, d, center, color);
      }
  }

  // Moves the mesh out, so call it once, after the last primitive.
  MeshData Take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

constexpr vec3 kGun{0.15f, 0.15f, 0.17f};

// The functions are lambdas without captures, which convert to plain function pointers.
struct Shape {
  const char* name;
  void (*build)(Builder&);
};

// Build and Names both walk this table, so a new entry appears in both.
const Shape kShapes[] = {
    {"Bullet",
     [](Builder& b) {
       b.Box({0.0f, 0.0f, 0.0f}, vec3(1.0f), {1.0f, 0.85f, 0.3f});
     }},
    {"Rocket",
     [](Builder& b) {
       b.Box({0.0f, 0.0f, 0.0f}, {0.22f, 0.22f, 0.8f}, {0.4f, 0.45f, 0.35f});
       // The nose starts at z = 0.38, inside the body that ends at 0.4, so no gap shows.
       b.Box({0.0f, 0.0f, 0.45f}, {0.14f, 0.14f, 0.14f}, {0.9f, 0.2f, 0.15f});
       b.Box({0.0f, 0.0f, -0.42f}, {0.4f, 0.06f, 0.12f}, {0.3f, 0.3f, 0.3f});
     }},
    {"Grenade",
     [](Builder& b) {
       b.Ball({0.0f, 0.0f, 0.0f}, vec3(0.18f, 0.22f, 0.18f), {0.25f, 0.4f, 0.2f});
       b.Box({0.0f, 0.24f, 0.0f}, {0.08f, 0.08f, 0.08f}, {0.6f, 0.6f, 0.6f});
     }},
    {"Debris",
     [](Builder& b) {
       b.Box({0.0f, 0.0f, 0.0f}, vec3(0.8f), {0.35f, 0.35f, 0.38f});
     }},
    {"GateBase",
     [](Builder& b) {
       b.Box({0.0f, 0.06f, 0.0f}, {1.0f, 0.12f, 1.0f}, {0.85f, 0.85f, 0.9f});
     }},
    {"Pillar",
     [](Builder& b) {
       b.Cylinder({0.0f, 0.0f, 0.0f}, 0.3f, 0.3f, 4.5f, 8, {0.9f, 0.9f, 0.95f});
       b.Ball({0.0f, 4.55f, 0.0f}, vec3(0.36f), {0.9f, 0.9f, 0.95f});
     }},
    {"Crate",
     [](Builder& b) {
       b.Box({0.0f, 0.5f, 0.0f}, vec3(1.0f), {0.72f, 0.5f, 0.28f});
       // The bands are 0.02 larger than the crate, so they stand out by 0.01 and their faces do
       // not flicker against its sides.
       b.Box({0.0f, 0.5f, 0.0f}, {1.02f, 0.12f, 1.02f}, {0.5f, 0.33f, 0.17f});
       b.Box({0.0f, 0.5f, 0.0f}, {0.12f, 1.02f, 1.02f}, {0.5f, 0.33f, 0.17f});
     }},
    {"Mine",
     [](Builder& b) {
       b.Cylinder({0.0f, 0.0f, 0.0f}, 0.45f, 0.4f, 0.15f, 10, {0.3f, 0.32f, 0.3f});
       b.Cylinder({0.0f, 0.15f, 0.0f}, 0.12f, 0.1f, 0.08f, 6, {0.95f, 0.15f, 0.1f});
     }},
    {"SpikeMarker",
     [](Builder& b) {
       // Five stripes 0.1 wide at a pitch of 0.2, dark at both ends and yellow between.
       for (int i = 0; i < 5; ++i)
         b.Box({-0.4f + 0.2f * static_cast<float>(i), 0.02f, 0.0f}, {0.1f, 0.04f, 1.0f},
               i % 2 ? vec3(0.95f, 0.8f, 0.1f) : vec3(0.15f, 0.15f, 0.15f));
     }},
    {"SpikePoint",
     [](Builder& b) {
       b.Cylinder({0.0f, 0.0f, 0.0f}, 0.25f, 0.0f, 1.2f, 6, {0.75f, 0.78f, 0.82f});
     }},
    {"Turret",
     [](Builder& b) {
       b.Cylinder({0.0f, 0.0f, 0.0f}, 0.7f, 0.55f, 0.9f, 10, {0.35f, 0.4f, 0.45f});
       b.Box({0.0f, 1.4f, 0.0f}, {1.2f, 0.8f, 1.0f}, {0.45f, 0.55f, 0.6f});
       // The barrels run from z = 0 to 1 and the housing ends at 0.5, so half their length sticks
       // out.
       b.Box({-0.4f, 1.6f, 0.5f}, {0.14f, 0.14f, 1.0f}, kGun);
       b.Box({0.4f, 1.6f, 0.5f}, {0.14f, 0.14f, 1.0f}, kGun);
     }},
    {"TurretPad",
     [](Builder& b) {
       b.Cylinder({0.0f, 0.0f, 0.0f}, 1.2f, 1.2f, 0.08f, 16, {0.3f, 0.75f, 0.95f});
     }},
    {"WallBlock",
     [](Builder& b) {
       // Centred on the origin, unlike the crate, which stands on y = 0.
       b.Box({0.0f, 0.0f, 0.0f}, {0.96f, 1.5f, 0.96f}, {0.62f, 0.6f, 0.56f});
       b.Box({0.0f, 0.78f, 0.0f}, {1.0f, 0.08f, 1.0f}, {0.5f, 0.48f, 0.45f});
     }},
    // One unit square on the ground; the scene stretches it. The stripes stretch along with it.
    {"Road",
     [](Builder& b) {
       // The slab's top is at y = 0, and the stripes rise 0.002 above it to stay clear of its
       // surface.
       b.Box({0.0f, -0.01f, 0.0f}, {1.0f, 0.02f, 1.0f}, {0.3f, 0.31f, 0.34f});
       b.Box({0.0f, 0.001f, 0.0f}, {0.012f, 0.002f, 1.0f}, {0.9f, 0.85f, 0.5f});
       for (float x : {-0.47f, 0.47f})
         b.Box({x, 0.001f, 0.0f}, {0.015f, 0.002f, 1.0f}, vec3(0.92f));
     }},
};

}  // namespace

std::vector<NamedMesh> Build() {
  std::vector<NamedMesh> out;
  // Animated bodies are the bind pose of their rigs, vertex for vertex: the baked animation
  // textures are indexed by vertex. One mesh per clip that a renderer can play.
  for (const Content::BakedBody& body : Content::BakedBodies())
    if (const Rig::RiggedModel* m = Rig::FindRiggedModel(body.model))
      out.emplace_back(std::string(body.mesh), Rig::BindPoseMeshData(*m));
  // A posed body's mesh name is also its rig's name, so one string serves both. As above, a rig
  // that is not found adds no mesh.
  for (const Content::PosedBody& body : Content::PosedBodies())
    if (const Rig::RiggedModel* m = Rig::FindRiggedModel(body.mesh))
      out.emplace_back(std::string(body.mesh), Rig::BindPoseMeshData(*m));
  for (const Shape& shape : kShapes) {
    // A new Builder for each shape, so its indices start from zero.
    Builder b;
    shape.build(b);
    out.emplace_back(shape.name, b.Take());
  }
  return out;
}

// The views point at names in static tables, so they stay valid after the call.
std::vector<std::string_view> Names() {
  std::vector<std::string_view> out;
  for (const Content::BakedBody& body : Content::BakedBodies()) out.push_back(body.mesh);
  for (const Content::PosedBody& body : Content::PosedBodies()) out.push_back(body.mesh);
  for (const Shape& shape : kShapes) out.push_back(shape.name);
  return out;
}

}  // namespace Ostrel::Kv::Meshes
