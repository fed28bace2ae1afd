/*
 * Poses a rigged model on the CPU and copies the result into a PosedMesh. OnCreate finds the
 * animator and the first renderer with a rigged model; if either is missing, Pose returns at once.
 * Pose then runs in a fixed order: sample the base layer, blend the higher layers over it, build
 * the bone palette, skin, copy. The member buffers carry each stage's output to the next.
 */
#include "render/skeletal_body.h"

#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv {
namespace {

// Bone poses carry translation and rotation only, so blending their parts keeps them rigid
// where a blend of the matrices would shear.
void BlendOver(std::vector<glm::mat4>& pose, const std::vector<glm::mat4>& over, float weight) {
  // Both poses must come from the same skeleton: over is indexed by the bones of pose.
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const glm::vec3 t = glm::mix(glm::vec3(pose[i][3]), glm::vec3(over[i][3]), weight);
    const glm::quat r = Platform::Math::Slerp(glm::quat_cast(glm::mat3(pose[i])),
                                              glm::quat_cast(glm::mat3(over[i])), weight);
    // The cast replaces the whole matrix, translation included, so the blended translation is
    // written after it.
    pose[i] = glm::mat4_cast(r);
    pose[i][3] = glm::vec4(t, 1.0f);
  }
}

}  // namespace

// Comparing body_ with the mesh skips a SkeletalBody higher up that drives some other mesh, and
// the search goes on towards the root.
SkeletalBody* SkeletalBody::Posing(const Platform::PosedMesh& mesh) {
  for (Platform::Node* n = mesh.GetNode(); n; n = n->Parent())
    if (auto* body = n->GetComponent<SkeletalBody>(); body && body->body_ == &mesh) return body;
  return nullptr;
}

void SkeletalBody::OnCreate() {
  animator_ = GetComponent<Platform::Animator>();
  // The list belongs to the current run and is borrowed as scratch space, so it is cleared first
  // and its contents mean nothing after this call.
  std::vector<Platform::Renderer*>& found = GameSession::Current().Run().renderers;
  found.clear();
  GetNode()->GetComponentsInChildren(found, true);
  for (Platform::Renderer* r : found) {
    // A failed lookup leaves model_ null, so when no renderer matches, the check below sees it.
    model_ = Rig::FindRiggedModel(r->Mesh());
    if (!model_) continue;
    Platform::Node* node = r->GetNode();
    body_ = node->GetComponent<Platform::PosedMesh>();
    if (!body_) body_ = node->AddComponent<Platform::PosedMesh>();
    break;
  }
  if (!animator_ || !model_)
    std::fprintf(stderr,
                 "SkeletalBody on '%s' needs an Animator on its node and a renderer below whose "
                 "mesh names a rigged model; the body stays unposed\n",
                 GetNode()->Path().c_str());
}

void SkeletalBody::Pose() {
  if (!animator_ || !model_) return;
  const Rig::Skeleton& skeleton = model_->skeleton;
  if (const Rig::Clip* clip = model_->FindClip(animator_->CurrentState()))
    Rig::SampleLocalPose(skeleton, *clip, animator_->LayerTime(0), pose_);
  else
    Rig::BindLocalPose(skeleton, pose_);
  // Layers apply in index order, each over the result so far: a weight of 1 replaces the pose,
  // 0.25 moves it a quarter of the way.
  for (int layer = 1; layer < animator_->LayerCount(); ++layer) {
    const float weight = animator_->GetLayerWeight(layer);
    const Rig::Clip* clip = model_->FindClip(animator_->LayerState(layer));
    if (weight <= 0.0f || !clip) continue;
    Rig::SampleLocalPose(skeleton, *clip, animator_->LayerTime(layer), layerPose_);
    BlendOver(pose_, layerPose_, weight);
  }
  Rig::SkinPalette(skeleton, pose_, modelScratch_, palette_);
  Rig::Skin(model_->mesh, palette_, skinned_);

  std::vector<Platform::MeshVertex>& out = body_->Vertices();
  out.resize(skinned_.size());
  for (std::size_t i = 0; i < skinned_.size(); ++i) {
    out[i].position = skinned_[i].position;
    out[i].normal = skinned_[i].normal;
    // Colours are not skinned; they are taken by index, which relies on skinned_ keeping the
    // vertex order of the model's mesh.
    out[i].color = model_->mesh.vertices[i].color;
  }
}

}  // namespace Ostrel::Kv
