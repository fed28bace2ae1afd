// A perspective camera in the left-handed world: it looks along its node's forward (+z), +x is
// screen right, +y screen up. Projects world points to viewport coordinates (0..1 from the
// bottom-left corner, z = distance in front of the camera) or to screen pixels. The aspect
// ratio follows the screen size.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

class Camera final : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // The camera the world is drawn with: the first main camera, in hierarchy order, on a node
  // active in the current scene; nullptr when there is none.
  static Camera* Main();

  bool IsMain() const { return isMain_; }
  void SetMain(bool isMain) { isMain_ = isMain; }
  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return near_; }
  float FarClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  float Aspect() const;  // screen width / height

  glm::mat4 ViewMatrix() const;        // world to camera space; ignores the node's scale
  glm::mat4 ProjectionMatrix() const;  // camera space to clip space, depth -1..1

  // The camera's projection as it stands now, taken once to project many points.
  struct Projection {
    glm::mat4 view;
    glm::mat4 projection;
    // As ProjectToViewport.
    glm::vec3 ToViewport(const glm::vec3& world) const;
  };
  Projection Snapshot() const { return {ViewMatrix(), ProjectionMatrix()}; }

  // (x, y) in 0..1 across and up the view, z = depth in world units along the view direction.
  // Points behind the camera are projected too (mirrored, z < 0); callers decide what to do.
  glm::vec3 ProjectToViewport(const glm::vec3& world) const;
  // The same in pixels of the screen, origin bottom-left.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

  static void Describe(FieldList<Camera>& f);

 private:
  bool isMain_ = true;
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
};

}  // namespace Ostrel::Platform
