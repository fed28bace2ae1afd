/*
 * Runs one turret from its placement to its return to the pool. Init starts two tweens and a
 * countdown; Update drains the countdown and starts the Shoot routine once, which fires the
 * volleys, gives the node back and sets off the blast. Shoot and GetShootPos share wpIdx: it names
 * the barrel whose gun is firing, so it has to be set before each shot.
 */
#include "combat/turret.h"

#include <algorithm>

#include "combat/physic_explosion.h"
#include "combat/utils_explode.h"
#include "contracts/run_services.h"
#include "foundation/asset_holder.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "services/audio_manager.h"

namespace Ostrel::Kv {

namespace {
constexpr const char* kFresnel = "_Fresnelfalloff";
constexpr float kFresnelFrom = 0.1f;
constexpr float kFresnelTo = 4.0f;
constexpr float kMaterialiseTime = 0.6f;
constexpr float kMaterialiseDelay = 0.2f;
}  // namespace

// Leaves out weapons, whose unique_ptrs cannot be copied and whose guns are built with a pointer
// to their own turret; OnCreate makes a set for the clone. flyFrom_ starts at zero because Init
// sets it.
Turret::Turret(const Turret& other)
    : Script(other),
      gunTFs(other.gunTFs),
      muzzleFX(other.muzzleFX),
      root(other.root),
      placeHolder(other.placeHolder),
      mat(other.mat),
      vfxObj(other.vfxObj),
      timer(other.timer),
      wpIdx(other.wpIdx) {}

// Clearing first keeps a repeated call from doubling the guns. One gun per entry of gunTFs makes
// weapons[k] belong to barrel k.
void Turret::OnCreate() {
  weapons.clear();
  for (size_t i = 0; i < gunTFs.size(); ++i) weapons.push_back(std::make_unique<RocketGun>(this));
}

void Turret::Init(const glm::vec3& pos, const glm::vec3& boxPos) {
  placeHolder->SetActive(true);
  GetNode()->SetPosition(pos);
  root->SetPosition(boxPos);
  root->SetLocalScale(glm::vec3(0.0f));
  vfxObj->SetActive(true);
  // Read back after both moves, so it is the gate's position as a local offset; the fly-in shrinks
  // that offset to zero.
  flyFrom_ = root->LocalPosition();

  Platform::Tweens::Value(0.0f, 1.0f, kFlyInTime, [this](float v) { FlyIn(v); })
      .SetTarget(this)
      .Then([this] {
        AudioManager::PlayTurretAppear();
        placeHolder->SetActive(false);
        RunServices::Current()->Shake();
      });

  mat->SetFloat(kFresnel, kFresnelFrom);
  Platform::Tweens::Value(kFresnelFrom, kFresnelTo, kMaterialiseTime,
                          [this](float w) { mat->SetFloat(kFresnel, w); })
      .SetDelay(kMaterialiseDelay)
      .SetTarget(this);

  // At 1 s the countdown outlasts both the 0.4 s fly-in and the material change, which ends after
  // 0.2 + 0.6 = 0.8 s.
  timer = kStartDelay;
}

void Turret::FlyIn(float v) {
  const float c = std::clamp(v, 0.0f, 1.0f);
  const float lift = AssetHolder::Instance()
                         ? AssetHolder::Instance()->rocketMovementCurve.Evaluate(v) * kFlyInHeight
                         : 0.0f;
  // The offset fades linearly while the curve adds height: from an offset of (8, 0, 0), c = 0.25
  // gives (6, 0, 0) plus lift, at a quarter of full scale.
  root->SetLocalPosition(flyFrom_ - flyFrom_ * c + glm::vec3(0.0f, lift, 0.0f));
  root->SetLocalScale(glm::vec3(c));
}

void Turret::Update() {
  // A timer of 0 means idle, so the routine cannot start again until Init sets a new countdown.
  if (timer <= 0.0f) return;
  timer -= Platform::Time::DeltaTime();
  if (timer > 0.0f) return;
  timer = 0.0f;
  StartRoutine(Shoot());
}

Platform::Routine Turret::Shoot() {
  const size_t guns = std::min(gunTFs.size(), weapons.size());
  for (int volley = 0; volley < kVolleys; ++volley) {
    for (size_t k = 0; k < guns; ++k) {
      wpIdx = static_cast<int>(k);
      if (k < muzzleFX.size() && muzzleFX[k]) muzzleFX[k]->Play();
      weapons[k]->Shoot(gunTFs[k]->Forward(), false);
    }
    // This wait also follows the last volley: volleys leave at 0, 0.5, 1 and 1.5 s, and the blast
    // comes at 1.5 + 0.5 + 2.5 = 4.5 s.
    co_await Platform::Wait{kVolleyInterval};
  }
  co_await Platform::Wait{kEndDelay};

  // Returning the node ends this routine at its next wait; the rest of this step still runs.
  const glm::vec3 at = GetNode()->Position();
  PoolManager::RetrieveObject(GetNode());
  if (Platform::Node* debris = PoolManager::GetObject(PoolKey::TurretExplosion))
    debris->GetComponent<PhysicExplosion>()->Setup(at);
  Utils::ExplodeEnemies(this, kBlastRadius);
  AudioManager::PlayExplosionRocket();
  RunServices::Current()->Shake();
  vfxObj->SetActive(false);
}

glm::vec3 Turret::GetShootPos() {
  return gunTFs[static_cast<size_t>(wpIdx)]->Position();
}

glm::vec3 Turret::Pos() {
  return GetNode()->Position();
}

void Turret::Describe(Platform::FieldList<Turret>& f) {
  f.Field("gunTFs", &Turret::gunTFs)
      .Field("muzzleFX", &Turret::muzzleFX)
      .Required("root", &Turret::root)
      .Required("placeHolder", &Turret::placeHolder)
      .Required("mat", &Turret::mat)
      .Required("vfxObj", &Turret::vfxObj);
}

}  // namespace Ostrel::Kv
