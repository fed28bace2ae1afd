// Plays a rigged model on the CPU for a body that is posed live instead of from baked textures
// (the boss): in each frame that draws (the window calls Pose before rendering; headless runs
// never skin) it samples the clips of the node's Animator states (the base layer,
// then every other layer blended over it by its weight), skins the model and writes the
// vertices into the PosedMesh of the body's renderer, which the renderer draws. Sits next to
// the Animator, after it; the body is the first renderer below whose mesh names a rigged model.
// Buffers are kept between frames, so playing allocates nothing once warm.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "content/rig/models.h"
#include "content/rig/skinning.h"
#include "platform/core/component.h"
#include "platform/render/animator.h"
#include "platform/render/posed_mesh.h"

namespace Ostrel::Kv {

class SkeletalBody : public Platform::Script {
 public:
  SkeletalBody() = default;
  // A clone finds its own animator and body when it wakes.
  SkeletalBody(const SkeletalBody& other) : Script(other) {}

  void OnCreate() override;

  // Poses the body at the animator's current states and times.
  void Pose();
  // The body that poses `mesh`: on its node or one above it; null when none does.
  static SkeletalBody* Posing(const Platform::PosedMesh& mesh);

 private:
  Platform::Animator* animator_ = nullptr;
  Platform::PosedMesh* body_ = nullptr;
  const Rig::RiggedModel* model_ = nullptr;
  std::vector<glm::mat4> pose_;
  std::vector<glm::mat4> layerPose_;
  std::vector<glm::mat4> modelScratch_;
  std::vector<glm::mat4> palette_;
  std::vector<Rig::SkinnedVertexOut> skinned_;
};

}  // namespace Ostrel::Kv
