/*
 * Edits one component of a node's vector by reading the whole vector, changing that part and
 * writing it back, so the other two keep their values. The vector helpers return new values and
 * leave their input alone.
 */
#include "foundation/extension.h"

#include <charconv>
#include <cstdint>

#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Kv::Extension {

glm::vec3 XZ(const glm::vec3& v) {
  return {v.x, 0.0f, v.z};
}
glm::vec3 XY(const glm::vec3& v) {
  return {v.x, v.y, 0.0f};
}
// A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
glm::vec3 PerpXY(const glm::vec3& v) {
  return {-v.y, v.x, 0.0f};
}
// Compares the squared length, so the limit is a length of 0.01; (0, 0, 5) counts as nearly zero.
bool Nearly0(const glm::vec3& v) {
  return v.x * v.x + v.y * v.y < 0.0001f;
}
float DotXY(const glm::vec3& v, const glm::vec3& other) {
  return v.x * other.x + v.y * other.y;
}
float SqrtDistXY(const glm::vec3& v) {
  return v.x * v.x + v.y * v.y;
}

std::string GetString(const glm::vec3& v) {
  std::string out;
  char buf[32];
  for (int i = 0; i < 3; ++i) {
    if (i > 0) out += ';';
    // Writes no terminator, so the append stops at result.ptr. The vector (1, 0.5, -2) becomes
    // "1;0.5;-2".
    const auto result = std::to_chars(buf, buf + sizeof buf, v[i]);
    out.append(buf, result.ptr);
  }
  return out;
}

// Works on Position, while the X and Y setters below work on LocalPosition.
void SetPosZ(Platform::Node* node, float z) {
  glm::vec3 p = node->Position();
  p.z = z;
  node->SetPosition(p);
}

void SetLocalX(Platform::Node* node, float x) {
  glm::vec3 p = node->LocalPosition();
  p.x = x;
  node->SetLocalPosition(p);
}

void SetLocalY(Platform::Node* node, float y) {
  glm::vec3 p = node->LocalPosition();
  p.y = y;
  node->SetLocalPosition(p);
}

void SetLocalScaleX(Platform::Node* node, float x) {
  glm::vec3 s = node->LocalScale();
  s.x = x;
  node->SetLocalScale(s);
}

void FlipLocalZ(Platform::Node* node) {
  glm::vec3 s = node->LocalScale();
  s.z = -s.z;
  node->SetLocalScale(s);
}

void FlipPosZ(Platform::Node* node) {
  glm::vec3 p = node->LocalPosition();
  p.z = -p.z;
  node->SetLocalPosition(p);
}

void SetAlpha(Platform::Image* image, float alpha) {
  image->SetAlpha(alpha);
}

void SetGrayscale(Platform::Image* image, bool on) {
  // Switching off sets full alpha, not the value the image had before.
  SetAlpha(image, on ? 0.01f : 1.0f);
}

namespace Detail {

void ThrowIndexError(const char* what) {
  Platform::Fail(std::out_of_range(what));
}

Platform::RandomGenerator ClockGenerator(int seedOffset) {
  // Added in 64 bits so the sum cannot overflow; the cast below keeps the low 32 bits. An equal
  // sum gives an equal seed.
  const int64_t seed = static_cast<int64_t>(seedOffset) + Platform::Time::WallClockMillisecond();
  return Platform::RandomGenerator(static_cast<int32_t>(static_cast<uint32_t>(seed)));
}

}  // namespace Detail
}  // namespace Ostrel::Kv::Extension
