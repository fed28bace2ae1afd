#include "screens/first_run_hint.h"

#include <cmath>

#include "road/static_box.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {

void FirstRunHint::Start() {
  if (UserData::HintDone()) GetNode()->SetActive(false);
}

void FirstRunHint::Update() {
  const GameManager* run = GameManager::Instance();
  if (!run || !run->Squad()) return;
  const glm::vec3& squad = run->Squad()->Pos();
  if (!hasStartX_) {
    startX_ = squad.x;
    hasStartX_ = true;
  }
  hasSteered_ = hasSteered_ || std::abs(squad.x - startX_) >= kSteerDistance;
  // Gates slide down the road and reach the squad from behind; one at the squad's front row has
  // been met, whether crossed or passed by.
  for (const StaticBox* gate : run->StaticBoxes())
    hasMetGate_ = hasMetGate_ || gate->Pos().z <= squad.z + 0.5f * run->Squad()->Height();
  if (!hasSteered_ || !hasMetGate_) return;
  UserData::SetHintDone();
  GetNode()->SetActive(false);
}

}  // namespace Ostrel::Kv
