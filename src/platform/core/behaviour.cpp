#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetNode() && GetNode()->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Node* n = GetNode();
  if (!n || !n->GetScene()->IsLive() || !n->ActiveInHierarchy() || destroyed_) return;
  if (enabled) {
    GoLive();
  } else {
    GoDormant();
  }
}

void Behaviour::GoLive() {
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have switched the object or this script off again.
  if (live_ || !enabled_ || !GetNode()->ActiveInHierarchy()) return;
  live_ = true;
  GetNode()->GetScene()->OnBehaviourLive(this);
  OnEnable();
}

void Behaviour::GoDormant() {
  if (!live_) return;
  live_ = false;
  OnDisable();
  GetNode()->GetScene()->Routines().StopOwner(this);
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
