/*
 * Switches a behaviour on and off and ties its routines to that state. SetEnabled records the flag
 * even when the node is inactive or its scene not live, but then runs no callbacks; live_ keeps
 * OnEnable and OnDisable paired.
 */
#include "platform/component.h"
#include "platform/scene.h"

namespace Ostrel::Platform {

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetNode() && GetNode()->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Node* n = GetNode();
  if (!n || !n->GetScene()->IsLive() || !n->ActiveInHierarchy() || destroyed_) return;
  if (enabled && !live_) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Set before OnEnable, because StartRoutine refuses an owner that is not live.
    live_ = true;
    n->GetScene()->OnBehaviourLive(this);
    OnEnable();
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
    n->GetScene()->Routines().StopOwner(this);
  }
}

void Behaviour::StartRoutine(Routine routine) {
  // Like the engines we follow, a routine needs a live owner; otherwise it never starts.
  if (!live_ || destroyed_) return;
  GetNode()->GetScene()->Routines().Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  if (GetNode()) GetNode()->GetScene()->Routines().StopOwner(this);
}

}  // namespace Ostrel::Platform
