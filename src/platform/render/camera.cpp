/*
 * Finds the main camera and projects world points through it. ViewMatrix comes from the node's
 * pose and ProjectionMatrix from the lens fields and the screen's aspect; Snapshot pairs them, and
 * ToViewport applies them to a point. The other projection calls go through that same path, so
 * their results agree. Lens values are limited when the matrix is built, not when they are stored.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/lane_matrix.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"

namespace Ostrel::Platform {

namespace {
// Limits that keep a badly set camera (from a scene file) from producing NaNs.
constexpr float kMinNear = 1e-4f;
// At 0 or 180 degrees the tangent of the half angle would be zero or infinite.
constexpr float kMinFov = 1.0f;
constexpr float kMaxFov = 179.0f;

// Searches depth first, a node before its children. An inactive node ends the search of its whole
// subtree.
Camera* FindMain(const Node& node) {
  if (!node.ActiveInTree()) return nullptr;
  for (const auto& c : node.Components())
    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsMain()) return cam;
  for (int i = 0; i < node.ChildCount(); ++i)
    if (Camera* cam = FindMain(*node.GetChild(i))) return cam;
  return nullptr;
}

// The overlay projects hundreds of points a frame; lane arithmetic does each matrix product in a
// quarter of the operations.
using LaneMatrix::Lanes;
}  // namespace

Camera* Camera::Main() {
  Scene* scene = CurrentScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->Roots())
    if (Camera* cam = FindMain(*root)) return cam;
  return nullptr;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // Negated comparisons also reject NaN. Both planes are kept or replaced together, so a bad pair
  // never leaves one of them changed.
  if (!(nearPlane > 0.0f) || !(farPlane > nearPlane)) {
    std::fprintf(stderr, "Camera: clip planes need 0 < near < far (got %g, %g); kept %g, %g\n",
                 nearPlane, farPlane, near_, far_);
    return;
  }
  near_ = nearPlane;
  far_ = farPlane;
}

float Camera::Aspect() const {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

glm::mat4 Camera::ViewMatrix() const {
  const Node* node = GetNode();
  if (!node) return glm::mat4(1.0f);
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), node->Position()) * glm::mat4_cast(node->Rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float fov = std::clamp(fieldOfView_, kMinFov, kMaxFov);
  const float nearPlane = std::max(near_, kMinNear);
  // Keeps the depth range from collapsing: near and far both 0 become 0.0001 and 0.0002.
  const float farPlane = std::max(far_, nearPlane * 2.0f);
  return Math::PerspectiveLH(glm::radians(fov), Aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::Projection::ToViewport(const glm::vec3& world) const {
  const Lanes eye =
      LaneMatrix::Transform(LaneMatrix::Load(view), Lanes{world.x, world.y, world.z, 1.0f});
  const Lanes clip = LaneMatrix::Transform(LaneMatrix::Load(projection), eye);
  // w is the depth; a point in the camera's own plane would divide by zero.
  float w = clip[3];
  // Keeps the sign, so a point just behind the camera plane stays mirrored.
  if (std::fabs(w) < 1e-6f) w = std::signbit(w) ? -1e-6f : 1e-6f;
  // Maps -1..1 to 0..1: clip x -2 with w 4 is -0.5, which becomes 0.25. Depth is taken from camera
  // space, where it is still in world units.
  return {clip[0] / w * 0.5f + 0.5f, clip[1] / w * 0.5f + 0.5f, eye[2]};
}

glm::vec3 Camera::ProjectToViewport(const glm::vec3& world) const {
  // Builds both matrices on every call; for many points, take one Snapshot and reuse it.
  return Snapshot().ToViewport(world);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = ProjectToViewport(world);
  return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()),
          v.z};
}

void Camera::Describe(FieldList<Camera>& f) {
  f.Field("isMain", &Camera::isMain_)
      .Field("fieldOfView", &Camera::fieldOfView_)
      .Field("nearClipPlane", &Camera::near_)
      .Field("farClipPlane", &Camera::far_);
}

}  // namespace Ostrel::Platform
