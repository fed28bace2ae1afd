// Vector and rotation helpers with the engine's meanings: degrees, left-handed axes
// (x right, y up, z forward), Euler angles applied z, then x, then y about the parent's axes.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Ostrel::Platform::Math {

// A vector of length 1e-5 or less normalises to zero instead of blowing up. Inline: the horde
// normalises twice a zombie a frame.
inline glm::vec3 Normalize(const glm::vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : glm::vec3(0.0f);
}
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);  // degrees, each in [0, 360)
// Local +z along forward, local +y as close to up as possible; zero forward gives identity.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
// Shortest-way spherical blend, linear when the two are within float epsilon; t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped to [0, 1]
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float Distance(const glm::vec3& a, const glm::vec3& b);

// The rotation quaternions and projection the GL maths library would build, computed with the
// transcendental functions of platform/libm.h.
glm::quat AngleAxis(float radians, const glm::vec3& unitAxis);
// Radians about x, then y, then z, all about the parent's axes (qz * qy * qx).
glm::quat RadiansXyzToQuat(const glm::vec3& radians);
// Left-handed perspective with clip depth -1..1.
glm::mat4 PerspectiveLH(float fovYRadians, float aspect, float nearPlane, float farPlane);

}  // namespace Ostrel::Platform::Math
