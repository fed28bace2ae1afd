// The HUD the run controller feeds, declared here so that the run names no screen: the run
// view of the screens implements it, and the game scene's run controller points at it.
#pragma once

#include "platform/core/component.h"

namespace Ostrel::Kv {

class UserGroup;

class RunHud : public Platform::Script {
 public:
  // The squad is built: the item buttons act on it, and its buffs show.
  virtual void BindSquad(UserGroup& squad) = 0;
  // value is the share of the road still to prepare (1 = nothing yet); 0 hides the panel 0.1 s
  // later unless another call comes first.
  virtual void ShowLoadingProgress(float value) = 0;
  virtual void ShowDistance(float value) = 0;
  virtual void ShowZbKill(int value) = 0;
  // Open the popups 1 s of game time later.
  virtual void ShowWin(int dist, int kill) = 0;
  virtual void ShowLose(int kill) = 0;
};

}  // namespace Ostrel::Kv
