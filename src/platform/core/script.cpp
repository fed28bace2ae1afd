#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {

bool Script::IsActiveAndEnabled() const {
  return enabled_ && GetNode() && GetNode()->ActiveInTree();
}

void Script::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Node* n = GetNode();
  if (!n || !n->GetScene()->IsLive() || !n->ActiveInTree() || destroyed_) return;
  if (enabled) {
    GoLive();
  } else {
    GoDormant();
  }
}

void Script::GoLive() {
  if (!awoken_) {
    awoken_ = true;
    OnCreate();
  }
  // OnCreate may have switched the object or this script off again.
  if (live_ || !enabled_ || !GetNode()->ActiveInTree()) return;
  live_ = true;
  GetNode()->GetScene()->OnScriptLive(this);
  OnActivate();
}

void Script::GoDormant() {
  if (!live_) return;
  live_ = false;
  OnDeactivate();
  GetNode()->GetScene()->Routines().StopOwner(this);
}

void Script::StartRoutine(Routine routine) {
  // Like the engines we follow, a routine needs a live owner; otherwise it never starts.
  if (!live_ || destroyed_) return;
  GetNode()->GetScene()->Routines().Start(this, std::move(routine));
}

void Script::StopAllRoutines() {
  if (GetNode()) GetNode()->GetScene()->Routines().StopOwner(this);
}

}  // namespace Ostrel::Platform
