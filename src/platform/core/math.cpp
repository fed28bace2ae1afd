/*
 * Builds and takes apart rotations, blends and steps vectors, and makes the projection matrix.
 * EulerToQuat and QuatToEuler are a pair and must keep the same order of axes. Sines, cosines and
 * their inverses go through Libm, so results depend on that one header.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

#include "platform/core/libm.h"

namespace Ostrel::Platform::Math {

glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = AngleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = AngleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = AngleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y. QuatToEuler relies on this order.
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  // Inverse of R = Ry * Rx * Rz: m[2][1] (row 1, column 2) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can leave the element just outside [-1, 1], where asin gives NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = Libm::Asin(sx);
  float y, z;
  // Past about 89.2 degrees of pitch cos(x) is nearly zero, and y and z turn about almost the same
  // axis. The other branch sets z to 0 and lets y carry the whole turn.
  if (std::abs(sx) < 0.9999f) {
    y = Libm::Atan2(m[2][0], m[2][2]);
    z = Libm::Atan2(m[0][1], m[1][1]);
  } else {
    y = Libm::Atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = glm::degrees(rad);
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, which lies outside the promised
    // range.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 z = Normalize(forward);
  if (z == glm::vec3(0.0f)) return glm::quat(1, 0, 0, 0);
  glm::vec3 x = glm::cross(up, z);
  // When up is parallel to forward the cross product vanishes, so another axis stands in: world x,
  // or world z if forward is already close to x. Forward (0, 1, 0) gives x = (0, 0, 1).
  if (glm::length(x) <= 1e-5f)
    x = glm::cross(glm::abs(z.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  glm::quat to = b;
  float cosTheta = glm::dot(a, b);
  // q and -q are the same rotation; flipping one end makes the blend take the shorter arc.
  if (cosTheta < 0.0f) {
    to = -b;
    cosTheta = -cosTheta;
  }
  // Nearly equal: sin(angle) would be a near-zero divisor.
  if (cosTheta > 1.0f - glm::epsilon<float>())
    return glm::quat(glm::mix(a.w, to.w, t), glm::mix(a.x, to.x, t), glm::mix(a.y, to.y, t),
                     glm::mix(a.z, to.z, t));
  const float angle = Libm::Acos(cosTheta);
  return (Libm::Sin((1.0f - t) * angle) * a + Libm::Sin(t * angle) * to) / Libm::Sin(angle);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  const glm::vec3 d = target - current;
  const float len = glm::length(d);
  // Returning the target itself avoids overshoot and leaves no rounding error on arrival. The zero
  // test guards the division when maxDelta is negative.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

float Distance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(a - b);
}

// The axis must have length 1, or the quaternion is not a unit one.
glm::quat AngleAxis(float radians, const glm::vec3& unitAxis) {
  return glm::quat(Libm::Cos(radians * 0.5f), unitAxis * Libm::Sin(radians * 0.5f));
}

// The product of three half-angle quaternions written out. The order differs from EulerToQuat, so
// the two are not interchangeable.
glm::quat RadiansXyzToQuat(const glm::vec3& radians) {
  const glm::vec3 h = radians * 0.5f;
  const glm::vec3 c(Libm::Cos(h.x), Libm::Cos(h.y), Libm::Cos(h.z));
  const glm::vec3 s(Libm::Sin(h.x), Libm::Sin(h.y), Libm::Sin(h.z));
  return glm::quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z,
                   c.x * s.y * c.z + s.x * c.y * s.z, c.x * c.y * s.z - s.x * s.y * c.z);
}

glm::mat4 PerspectiveLH(float fovYRadians, float aspect, float nearPlane, float farPlane) {
  const float tanHalfFov = Libm::Tan(fovYRadians / 2.0f);
  glm::mat4 m(0.0f);
  m[0][0] = 1.0f / (aspect * tanHalfFov);
  m[1][1] = 1.0f / tanHalfFov;
  m[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  // Clip w becomes the view depth z. With near 1 and far 3 the depth terms are 2 and -3: z = 1
  // gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
  m[2][3] = 1.0f;
  m[3][2] = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
  return m;
}

}  // namespace Ostrel::Platform::Math
