/*
 * Takes a pooled trap through its life: creation measures the marker and copies the spikes,
 * activation raises the view and starts a countdown, and Update turns the end of that countdown
 * into the Activate routine, which strikes, waits and returns the node to its pool. Each strike
 * searches the grid around every spike and keeps the receivers already hit in a list held by the
 * run state.
 */
#include "combat/spike.h"

#include <algorithm>
#include <cmath>

#include "contracts/i_seperation.h"
#include "contracts/run_services.h"
#include "contracts/target_queries.h"
#include "foundation/extension.h"
#include "foundation/game_session.h"
#include "foundation/pool_manager.h"
#include "foundation/run_state.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "services/audio_manager.h"

namespace Ostrel::Kv {

namespace {
// Zombies a trap may strike at once: a full horde.
constexpr std::size_t kTargetRoom = 512;
constexpr float kCountdown = 0.5f;
constexpr float kViewHiddenY = -1.0f;
constexpr float kViewShownY = -0.5f;
constexpr float kViewRiseTime = 0.2f;
// Delay and rise add up to 0.5 s, so the view is fully up as the countdown ends.
constexpr float kViewRiseDelay = 0.3f;
constexpr int kStrikes = 2;
// Starts after the countdown, so the first strike comes about 1 s after activation.
constexpr float kFirstStrikeDelay = 0.5f;
constexpr float kSpikeMoveTime = 0.25f;
// Counted from the start of the upward move, which leaves the spikes standing for about 0.35 s.
constexpr float kSpikeUpTime = 0.6f;
constexpr float kSpikeDownTime = 0.75f;
constexpr float kSinkDelay = 2.0f;
}  // namespace

void Spike::OnCreate() {
  // Shared by every trap; room for a whole horde in reach means a strike never grows it.
  GameSession::Current().Run().spikeTargets.reserve(kTargetRoom);
  Setup();
}

void Spike::Setup() {
  unit = Unit(kAttack);
  Platform::Node* node = GetNode();
  const glm::vec3 p = node->Position();
  Platform::Node* marker = node->GetChild(0);
  const glm::vec3 s = marker ? marker->LocalScale() : glm::vec3(0.0f);
  // Halves round to the even number by default: a marker 5 wide gives 2 spikes, one 8 wide gives
  // 4.
  count = static_cast<int>(std::nearbyint(s.x * 0.5f));
  radius = s.z * 0.5f;
  // Rounded up so the grid search is not narrower than the radius; DealDamage then checks the
  // exact distance.
  radiusSize = static_cast<int>(std::ceil(radius));

  points.clear();
  Platform::Scene* scene = node->GetScene();
  const float middle = static_cast<float>(count - 1) / 2.0f;
  for (int i = 0; i < count && pointTemplate; ++i) {
    Platform::Node* point = scene->CopyNode(*pointTemplate, root);
    // Centres the row on the node: four spikes stand at -3, -1, 1 and 3.
    point->SetPosition({p.x + (static_cast<float>(i) - middle) * kPointSpacing, p.y, p.z});
    point->SetActive(true);
    points.push_back(point);
  }
  // Must follow the placing, which uses world positions; points placed after the root is lowered
  // would stay at road height.
  root->SetLocalPosition({0.0f, kHiddenY, 0.0f});
}

void Spike::OnActivate() {
  timer = kCountdown;
  Extension::SetLocalY(viewTF, kViewHiddenY);
  Platform::Tweens::MoveLocalY(viewTF, kViewShownY, kViewRiseTime)
      .SetDelay(kViewRiseDelay)
      .Then([this] {
        // The trap may have been switched off during the delay, and then it stays silent.
        if (GetNode()->ActiveInTree()) AudioManager::PlaySpikeAppear();
      });
}

void Spike::Update() {
  if (timer <= 0.0f) return;
  timer -= Platform::Time::DeltaTime();
  if (timer > 0.0f) return;
  timer = 0.0f;
  StartRoutine(Activate());
}

Platform::Routine Spike::Activate() {
  co_await Platform::Wait{kFirstStrikeDelay};
  for (int strike = 0; strike < kStrikes; ++strike) {
    AudioManager::PlaySpikeAttack();
    RunServices::Current()->Shake();
    DealDamage();
    Platform::Tweens::MoveLocalY(root, 0.0f, kSpikeMoveTime);
    co_await Platform::Wait{kSpikeUpTime};
    Platform::Tweens::MoveLocalY(root, kHiddenY, kSpikeMoveTime);
    co_await Platform::Wait{kSpikeDownTime};
  }
  co_await Platform::Wait{kSinkDelay};
  root->SetLocalPosition({0.0f, kHiddenY, 0.0f});
  PoolManager::RetrieveObject(GetNode());
}

void Spike::DealDamage() {
  // Receivers already struck by this strike. Shared by every trap, which is safe because a
  // strike runs to completion; empty between strikes.
  std::vector<IDamageReceiver*>& targets = GameSession::Current().Run().spikeTargets;
  targets.clear();
  const float reach = radius * radius;
  for (Platform::Node* point : points) {
    // The spikes are still sunk when the damage is dealt, so their height has to be dropped or it
    // would count as distance.
    const glm::vec3 q = Extension::XZ(point->Position());
    for (ISeperation* member : Utils::LoopThroughUnits(q, radiusSize)) {
      if (!member->IsAlive()) continue;
      const glm::vec3 offset = member->SPos() - q;
      if (glm::dot(offset, offset) > reach) continue;
      IDamageReceiver* receiver = member->AsDamageReceiver();
      if (!receiver || std::find(targets.begin(), targets.end(), receiver) != targets.end())
        continue;
      targets.push_back(receiver);
      // The first spike in the row to reach a receiver is the one it sees as the source of the
      // hit.
      unit.SetPos(q);
      receiver->GetDamage(&unit);
    }
  }
  targets.clear();
}

void Spike::Describe(Platform::FieldList<Spike>& f) {
  f.Field("pointTemplate", &Spike::pointTemplate)
      .Required("root", &Spike::root)
      .Required("viewTF", &Spike::viewTF);
}

}  // namespace Ostrel::Kv
