/*
 * Reuses one debris node for many bursts: the pieces' rest places are recorded once, placing the
 * burst starts a countdown, and its end restores them for the next use. The three vectors run in
 * parallel, so one index means the same piece in each.
 */
#include "combat/physic_explosion.h"

#include "foundation/pool_manager.h"
#include "foundation/utils_random.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {

void PhysicExplosion::Awake() {
  if (tfs.empty()) Setup();
}

void PhysicExplosion::Setup(const glm::vec3& pos) {
  Platform::Node* node = GetNode();
  node->SetPosition({pos.x, kHeight, pos.z});
  const float degrees = static_cast<float>(Utils::GetRandom().Next(360));
  // Turns the node on top of its present rotation, which Tidy does not reset.
  node->SetRotation(Platform::Math::EulerToQuat({0.0f, degrees, 0.0f}) * node->Rotation());
  node->SetActive(true);
  timer = kLifeTime;
}

void PhysicExplosion::Setup() {
  Platform::Node* node = GetNode();
  tfs.clear();
  positions.clear();
  rbs.clear();
  for (int i = 0; i < node->ChildCount(); ++i) {
    Platform::Node* piece = node->GetChild(i);
    tfs.push_back(piece);
    positions.push_back(piece->LocalPosition());
    rbs.push_back(piece->GetComponent<Platform::RigidBody>());
  }
}

void PhysicExplosion::Update() {
  // A timer at zero means idle, so Tidy runs once per burst.
  if (timer <= 0.0f) return;
  timer -= Platform::Time::DeltaTime();
  if (timer <= 0.0f) Tidy();
}

void PhysicExplosion::Tidy() {
  Platform::Node* node = GetNode();
  PoolManager::RetrieveObject(node);
  node->SetActive(false);
  for (size_t i = 0; i < tfs.size(); ++i) {
    tfs[i]->SetLocalPosition(positions[i]);
    tfs[i]->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Leftover speed would carry into the next burst. The size check allows for a scene that
    // recorded fewer bodies than pieces.
    if (i < rbs.size() && rbs[i] && !rbs[i]->IsKinematic()) rbs[i]->SetVelocity(glm::vec3(0.0f));
  }
}

void PhysicExplosion::Describe(Platform::FieldList<PhysicExplosion>& f) {
  f.Field("tfs", &PhysicExplosion::tfs)
      .Field("positions", &PhysicExplosion::positions)
      .Field("rbs", &PhysicExplosion::rbs);
}

}  // namespace Ostrel::Kv
