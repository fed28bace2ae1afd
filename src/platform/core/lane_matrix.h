// glm's 4x4 matrix products done a column at a time on four lanes. Each sum is grouped as glm's
// scalar form groups it, and a lane rounds as the scalar does (see lanes.h), so a product here is
// glm's product to the bit: world matrices feed game logic, which must not move by a rounding.
#pragma once

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/lanes.h"

namespace Ostrel::Platform::LaneMatrix {

using Lanes4::Lanes;

// A matrix as its four columns.
struct Columns {
  Lanes c[4];
};

inline Columns Load(const glm::mat4& m) {
  Columns out;
  std::memcpy(out.c, &m[0][0], sizeof out.c);
  return out;
}

inline glm::mat4 Store(const Columns& m) {
  glm::mat4 out;
  std::memcpy(&out[0][0], m.c, sizeof m.c);
  return out;
}

inline Lanes Spread(Lanes v, int i) {
  return Lanes4::Broadcast(v[i]);
}

// m * v as glm's mat4 * vec4 groups it: (m0 v0 + m1 v1) + (m2 v2 + m3 v3).
inline Lanes Transform(const Columns& m, Lanes v) {
  return (m.c[0] * Spread(v, 0) + m.c[1] * Spread(v, 1)) +
         (m.c[2] * Spread(v, 2) + m.c[3] * Spread(v, 3));
}

// The point p (w = 1) carried by m, as glm's m * vec4(p, 1).
inline glm::vec3 TransformPoint(const Columns& m, const glm::vec3& p) {
  const Lanes v = Transform(m, Lanes{p.x, p.y, p.z, 1.0f});
  return {v[0], v[1], v[2]};
}

// a * b as glm's mat4 * mat4 groups it: column j is ((a0 bj0 + a1 bj1) + a2 bj2) + a3 bj3.
inline Columns Multiply(const Columns& a, const Columns& b) {
  Columns out;
  for (int j = 0; j < 4; ++j)
    out.c[j] =
        ((a.c[0] * Spread(b.c[j], 0) + a.c[1] * Spread(b.c[j], 1)) + a.c[2] * Spread(b.c[j], 2)) +
        a.c[3] * Spread(b.c[j], 3);
  return out;
}

// Multiply(a, identity): each column of a times the identity's 1 is itself, times its 0 a zero
// kept as a term, since adding it is what turns a -0 into +0 (or spreads a NaN). The same bits,
// without the sixteen broadcasts.
inline Columns TimesIdentity(const Columns& a) {
  const Lanes zero = Lanes4::Broadcast(0.0f);
  const Lanes z0 = a.c[0] * zero, z1 = a.c[1] * zero, z2 = a.c[2] * zero, z3 = a.c[3] * zero;
  return {{((a.c[0] + z1) + z2) + z3, ((z0 + a.c[1]) + z2) + z3, ((z0 + z1) + a.c[2]) + z3,
           ((z0 + z1) + z2) + a.c[3]}};
}

// translate(I, p) * mat4_cast(q), then scaled by s: glm's steps, with its zero terms kept, since
// adding a zero is what turns a -0 into +0.
inline Columns Pose(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
  const Lanes e0{1.0f, 0.0f, 0.0f, 0.0f};
  const Lanes e1{0.0f, 1.0f, 0.0f, 0.0f};
  const Lanes e2{0.0f, 0.0f, 1.0f, 0.0f};
  const Lanes e3{0.0f, 0.0f, 0.0f, 1.0f};
  const Columns moved{
      {e0, e1, e2,
       ((e0 * Lanes4::Broadcast(p.x) + e1 * Lanes4::Broadcast(p.y)) + e2 * Lanes4::Broadcast(p.z)) +
           e3}};
  const glm::mat3 r = glm::mat3_cast(q);
  const Columns turn{{Lanes{r[0][0], r[0][1], r[0][2], 0.0f},
                      Lanes{r[1][0], r[1][1], r[1][2], 0.0f},
                      Lanes{r[2][0], r[2][1], r[2][2], 0.0f}, e3}};
  Columns out = Multiply(moved, turn);
  out.c[0] = out.c[0] * Lanes4::Broadcast(s.x);
  out.c[1] = out.c[1] * Lanes4::Broadcast(s.y);
  out.c[2] = out.c[2] * Lanes4::Broadcast(s.z);
  return out;
}

}  // namespace Ostrel::Platform::LaneMatrix
