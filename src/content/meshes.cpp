#include "content/meshes.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace Ostrel::Kv::Meshes {
namespace {

using glm::vec3;
using Platform::MeshData;
using Platform::MeshVertex;

// Flat-shaded triangles: every face gets its own vertices so edges stay crisp. Each primitive
// knows its centre, so normals are turned outwards whatever order the corners come in.
class Builder {
 public:
  void Tri(vec3 a, vec3 b, vec3 c, vec3 inside, vec3 color, float swing) {
    vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len < 1e-8f) return;
    n /= len;
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) n = -n;
    for (const vec3& p : {a, b, c}) {
      mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
      mesh_.vertices.push_back(MeshVertex{p, n, glm::vec4(color, 1.0f), swing});
    }
  }
  void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside, vec3 color, float swing) {
    Tri(a, b, c, inside, color, swing);
    Tri(a, c, d, inside, color, swing);
  }

  void Box(vec3 center, vec3 size, vec3 color, float swing = 0.0f) {
    const vec3 h = size * 0.5f;
    vec3 p[8];
    for (int i = 0; i < 8; ++i)
      p[i] = center + vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    Quad(p[0], p[1], p[3], p[2], center, color, swing);  // back
    Quad(p[4], p[5], p[7], p[6], center, color, swing);  // front
    Quad(p[0], p[2], p[6], p[4], center, color, swing);  // left
    Quad(p[1], p[3], p[7], p[5], center, color, swing);  // right
    Quad(p[0], p[1], p[5], p[4], center, color, swing);  // bottom
    Quad(p[2], p[3], p[7], p[6], center, color, swing);  // top
  }

  // Upright; a top radius of 0 makes a cone.
  void Cylinder(vec3 base, float radius, float topRadius, float height, int segments, vec3 color,
                float swing = 0.0f) {
    const vec3 top = base + vec3(0.0f, height, 0.0f);
    const vec3 mid = base + vec3(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < segments; ++i) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      const float a1 =
          glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
      const vec3 d0(std::sin(a0), 0.0f, std::cos(a0));
      const vec3 d1(std::sin(a1), 0.0f, std::cos(a1));
      const vec3 b0 = base + d0 * radius, b1 = base + d1 * radius;
      const vec3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
      if (topRadius > 0.0f) {
        Quad(b0, b1, t1, t0, mid, color, swing);
        Tri(top, t0, t1, base, color, swing);
      } else {
        Tri(b0, b1, top, mid, color, swing);
      }
      Tri(base, b0, b1, top, color, swing);
    }
  }

  void Ball(vec3 center, vec3 radii, vec3 color, int rings = 4, int segments = 8,
            float swing = 0.0f) {
    auto at = [&](int ring, int seg) {
      const float th = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
      const float ph =
          glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
      return center +
             radii * vec3(std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph));
    };
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        const vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
        if (r == 0)
          Tri(a, c, d, center, color, swing);
        else if (r == rings - 1)
          Tri(a, b, c, center, color, swing);
        else
          Quad(a, b, c, d, center, color, swing);
      }
  }

  // A flat ring lying on y = 0.
  void Ring(float inner, float outer, float height, int segments, vec3 color) {
    for (int i = 0; i < segments; ++i) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      const float a1 =
          glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
      const vec3 d0(std::sin(a0), 0.0f, std::cos(a0));
      const vec3 d1(std::sin(a1), 0.0f, std::cos(a1));
      const vec3 up(0.0f, height, 0.0f);
      Quad(d0 * inner + up, d1 * inner + up, d1 * outer + up, d0 * outer + up,
           vec3(0.0f, -1.0f, 0.0f), color, 0.0f);
    }
  }

  MeshData Take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

struct Look {
  vec3 skin;
  vec3 shirt;
  vec3 pants;
};

constexpr Look kSoldier{{0.93f, 0.76f, 0.6f}, {0.2f, 0.45f, 0.85f}, {0.16f, 0.22f, 0.35f}};
constexpr Look kZombie{{0.45f, 0.72f, 0.35f}, {0.55f, 0.32f, 0.25f}, {0.3f, 0.28f, 0.4f}};
constexpr Look kBoss{{0.55f, 0.3f, 0.6f}, {0.45f, 0.12f, 0.15f}, {0.25f, 0.12f, 0.3f}};
constexpr vec3 kGun{0.15f, 0.15f, 0.17f};
constexpr float kHip = 0.85f;
constexpr float kShoulder = 1.4f;

// A standing figure about 1.8 high facing +z. The swing weight of a limb is its pivot height,
// signed by the side, so legs and arms sway in opposite phase about their own joints.
void Figure(Builder& b, const Look& look, bool armsForward, bool withGun, bool withHead = true) {
  b.Box({-0.17f, kHip * 0.5f, 0.0f}, {0.24f, kHip, 0.28f}, look.pants, kHip);
  b.Box({0.17f, kHip * 0.5f, 0.0f}, {0.24f, kHip, 0.28f}, look.pants, -kHip);
  b.Box({0.0f, 1.15f, 0.0f}, {0.62f, 0.62f, 0.36f}, look.shirt);
  if (withHead) b.Ball({0.0f, 1.62f, 0.0f}, vec3(0.2f), look.skin);
  if (armsForward) {
    b.Box({-0.4f, kShoulder - 0.05f, 0.3f}, {0.16f, 0.16f, 0.62f}, look.skin, -kShoulder);
    b.Box({0.4f, kShoulder - 0.05f, 0.3f}, {0.16f, 0.16f, 0.62f}, look.skin, kShoulder);
  } else {
    b.Box({-0.4f, 1.12f, 0.12f}, {0.16f, 0.56f, 0.18f}, look.shirt);
    b.Box({0.4f, 1.12f, 0.12f}, {0.16f, 0.56f, 0.18f}, look.shirt);
  }
  if (withGun) b.Box({0.25f, 1.25f, 0.45f}, {0.1f, 0.14f, 0.75f}, kGun);
}

// The same figure lying on its back along z, as a body left behind.
void Fallen(Builder& b, const Look& look, float turn) {
  b.Box({-0.17f, 0.14f, -0.5f + turn}, {0.24f, 0.26f, kHip}, look.pants);
  b.Box({0.17f, 0.14f, -0.5f - turn}, {0.24f, 0.26f, kHip}, look.pants);
  b.Box({0.0f, 0.18f, 0.25f}, {0.62f, 0.34f, 0.62f}, look.shirt);
  b.Ball({0.0f, 0.2f, 0.75f}, vec3(0.2f), look.skin);
  b.Box({-0.45f, 0.1f, 0.3f + turn}, {0.16f, 0.16f, 0.56f}, look.skin);
  b.Box({0.45f, 0.1f, 0.3f - turn}, {0.16f, 0.16f, 0.56f}, look.skin);
}

MeshData Make(void (*build)(Builder&)) {
  Builder b;
  build(b);
  return b.Take();
}

}  // namespace

std::vector<NamedMesh> Build() {
  std::vector<NamedMesh> out;
  auto add = [&](const char* name, void (*build)(Builder&)) {
    out.emplace_back(name, Make(build));
  };
  add("Soldier", [](Builder& b) { Figure(b, kSoldier, false, true); });
  add("SoldierDead", [](Builder& b) { Fallen(b, kSoldier, 0.0f); });
  add("Zombie", [](Builder& b) { Figure(b, kZombie, true, false); });
  add("ZombieAttack", [](Builder& b) {
    Figure(b, kZombie, true, false);
    b.Box({0.0f, 1.45f, 0.62f}, {0.9f, 0.14f, 0.14f}, kZombie.skin);
  });
  add("ZombieDeadA", [](Builder& b) { Fallen(b, kZombie, 0.1f); });
  add("ZombieDeadB", [](Builder& b) { Fallen(b, kZombie, -0.15f); });
  add("Figure", [](Builder& b) { Figure(b, kZombie, true, false); });
  // The boss's body reaches up to where its head node sits (4.2 units in its own space).
  add("Boss", [](Builder& b) {
    b.Box({-0.45f, 1.0f, 0.0f}, {0.6f, 2.0f, 0.7f}, kBoss.pants, 2.0f);
    b.Box({0.45f, 1.0f, 0.0f}, {0.6f, 2.0f, 0.7f}, kBoss.pants, -2.0f);
    b.Box({0.0f, 2.9f, 0.0f}, {1.8f, 1.8f, 1.0f}, kBoss.shirt);
    b.Box({-1.15f, 3.2f, 0.6f}, {0.45f, 0.45f, 1.6f}, kBoss.skin, -3.3f);
    b.Box({1.15f, 3.2f, 0.6f}, {0.45f, 0.45f, 1.6f}, kBoss.skin, 3.3f);
  });
  add("BossHead", [](Builder& b) {
    b.Ball({0.0f, 0.0f, 0.0f}, vec3(0.6f), kBoss.skin, 5, 10);
    b.Box({-0.22f, 0.1f, 0.52f}, {0.14f, 0.1f, 0.1f}, {1.0f, 0.85f, 0.1f});
    b.Box({0.22f, 0.1f, 0.52f}, {0.14f, 0.1f, 0.1f}, {1.0f, 0.85f, 0.1f});
  });
  add("Bullet", [](Builder& b) { b.Box({0.0f, 0.0f, 0.0f}, vec3(1.0f), {1.0f, 0.85f, 0.3f}); });
  add("Rocket", [](Builder& b) {
    b.Box({0.0f, 0.0f, 0.0f}, {0.22f, 0.22f, 0.8f}, {0.4f, 0.45f, 0.35f});
    b.Box({0.0f, 0.0f, 0.45f}, {0.14f, 0.14f, 0.14f}, {0.9f, 0.2f, 0.15f});
    b.Box({0.0f, 0.0f, -0.42f}, {0.4f, 0.06f, 0.12f}, {0.3f, 0.3f, 0.3f});
  });
  add("Grenade", [](Builder& b) {
    b.Ball({0.0f, 0.0f, 0.0f}, vec3(0.18f, 0.22f, 0.18f), {0.25f, 0.4f, 0.2f});
    b.Box({0.0f, 0.24f, 0.0f}, {0.08f, 0.08f, 0.08f}, {0.6f, 0.6f, 0.6f});
  });
  add("Spark", [](Builder& b) {
    b.Ball({0.0f, 0.5f, 0.0f}, vec3(0.35f), {1.0f, 0.8f, 0.3f}, 3, 6);
  });
  add("Blast", [](Builder& b) {
    b.Ball({0.0f, 0.5f, 0.0f}, vec3(1.0f), {1.0f, 0.5f, 0.15f}, 4, 8);
  });
  add("Debris", [](Builder& b) { b.Box({0.0f, 0.0f, 0.0f}, vec3(0.8f), {0.35f, 0.35f, 0.38f}); });
  add("Ring", [](Builder& b) { b.Ring(0.9f, 1.25f, 0.05f, 24, {1.0f, 1.0f, 1.0f}); });
  add("GateBase", [](Builder& b) {
    b.Box({0.0f, 0.06f, 0.0f}, {1.0f, 0.12f, 1.0f}, {0.85f, 0.85f, 0.9f});
  });
  add("Pillar", [](Builder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.3f, 0.3f, 4.5f, 8, {0.9f, 0.9f, 0.95f});
    b.Ball({0.0f, 4.55f, 0.0f}, vec3(0.36f), {0.9f, 0.9f, 0.95f});
  });
  add("Crate", [](Builder& b) {
    b.Box({0.0f, 0.5f, 0.0f}, vec3(1.0f), {0.72f, 0.5f, 0.28f});
    b.Box({0.0f, 0.5f, 0.0f}, {1.02f, 0.12f, 1.02f}, {0.5f, 0.33f, 0.17f});
    b.Box({0.0f, 0.5f, 0.0f}, {0.12f, 1.02f, 1.02f}, {0.5f, 0.33f, 0.17f});
  });
  add("Mine", [](Builder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.45f, 0.4f, 0.15f, 10, {0.3f, 0.32f, 0.3f});
    b.Cylinder({0.0f, 0.15f, 0.0f}, 0.12f, 0.1f, 0.08f, 6, {0.95f, 0.15f, 0.1f});
  });
  add("SpikeMarker", [](Builder& b) {
    for (int i = 0; i < 5; ++i)
      b.Box({-0.4f + 0.2f * static_cast<float>(i), 0.02f, 0.0f}, {0.1f, 0.04f, 1.0f},
            i % 2 ? vec3(0.95f, 0.8f, 0.1f) : vec3(0.15f, 0.15f, 0.15f));
  });
  add("SpikePoint", [](Builder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.25f, 0.0f, 1.2f, 6, {0.75f, 0.78f, 0.82f});
  });
  add("Turret", [](Builder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.7f, 0.55f, 0.9f, 10, {0.35f, 0.4f, 0.45f});
    b.Box({0.0f, 1.4f, 0.0f}, {1.2f, 0.8f, 1.0f}, {0.45f, 0.55f, 0.6f});
    b.Box({-0.4f, 1.6f, 0.5f}, {0.14f, 0.14f, 1.0f}, kGun);
    b.Box({0.4f, 1.6f, 0.5f}, {0.14f, 0.14f, 1.0f}, kGun);
  });
  add("TurretPad", [](Builder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 1.2f, 1.2f, 0.08f, 16, {0.3f, 0.75f, 0.95f});
  });
  add("WallBlock", [](Builder& b) {
    b.Box({0.0f, 0.0f, 0.0f}, {0.96f, 1.5f, 0.96f}, {0.62f, 0.6f, 0.56f});
    b.Box({0.0f, 0.78f, 0.0f}, {1.0f, 0.08f, 1.0f}, {0.5f, 0.48f, 0.45f});
  });
  // One unit square on the ground; the scene stretches it. The stripes stretch along with it.
  add("Road", [](Builder& b) {
    b.Box({0.0f, -0.01f, 0.0f}, {1.0f, 0.02f, 1.0f}, {0.3f, 0.31f, 0.34f});
    b.Box({0.0f, 0.001f, 0.0f}, {0.012f, 0.002f, 1.0f}, {0.9f, 0.85f, 0.5f});
    for (float x : {-0.47f, 0.47f}) b.Box({x, 0.001f, 0.0f}, {0.015f, 0.002f, 1.0f}, vec3(0.92f));
  });
  return out;
}

}  // namespace Ostrel::Kv::Meshes
