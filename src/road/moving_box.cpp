/*
 * Moves a destructible box along the road and feeds hits on its row of hit boxes into one hit
 * point count. Create takes a recycled box, fetches its three nodes and registers the hit boxes
 * with the horde. From then on Update moves everything together and kills soldiers, while
 * GetDamage wears the box down. Being left behind and being shot to pieces both set hasDestroy_,
 * after which the owner has to call Destroy. The hit boxes stay allocated in hitBoxStore_
 * throughout, since the horde holds raw pointers to them.
 */
#include "road/moving_box.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "contracts/run_services.h"
#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "horde/main_group.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/text_label.h"
#include "render/unit_curve.h"
#include "road/scene_parts.h"
#include "services/audio_manager.h"
#include "squad/user_group.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {

namespace {

// Two frame ticks: the horde's rebuild in the tick after the release drops the dead hit boxes
// from its registry before they could be registered again.
SlotPool<MovingBox>& Boxes() {
  return SessionPool<MovingBox, 2>();
}

// Passed to the marker's flight as a plain function with no link to the box, which may be recycled
// before it runs.
void Reward() {
  AudioManager::PlaySpawn();
  RunServices::Current()->Squad()->Spawn(1);
}

}  // namespace

MovingBox::HitBox::HitBox(MovingBox* owner, const glm::vec3& offset)
    : owner(owner), offset(offset) {}

// The box ignores the amount, so 0 will do. Hits on different hit boxes in one frame meet in the
// owner's frame check and count once.
void MovingBox::HitBox::GetDamage(IDamageCreator* /*source*/) {
  owner->GetDamage(0);
}

// Wipes what the last life left: Kill had cleared the alive flag, and area_ could still name an
// old grid cell.
void MovingBox::HitBox::Reset(MovingBox* newOwner, const glm::vec3& newOffset) {
  owner = newOwner;
  offset = newOffset;
  pos_ = glm::vec3(0.0f);
  isAlive_ = true;
  area_ = nullptr;
}

MovingBox* MovingBox::Create(const glm::vec3& position, int maxHp) {
  MovingBox* box = Boxes().Get();
  box->Setup(position, maxHp);
  return box;
}

void MovingBox::ReclaimAll(std::size_t room) {
  Boxes().ReclaimAll(room);
  // Every box gets the hit boxes of the scene's box now, so laying one out allocates nothing.
  const PoolMono* pool = PoolManager::FindPool(PoolKey::MovingBox);
  const Platform::Node* box = pool ? pool->data.sourceTemplate : nullptr;
  const Platform::Node* body = box ? box->GetChild(0) : nullptr;
  if (!body) return;
  // The width is clamped at 0 before the cast, because a negative float has no valid unsigned
  // value.
  const auto n = static_cast<std::size_t>(std::max(0.0f, std::nearbyint(body->LocalScale().x)));
  Boxes().ForEach([n](MovingBox* b) {
    b->hitBoxes.reserve(n);
    b->hitBoxStore_.reserve(n);
    // Setup sets each one's owner and offset before it is registered.
    while (b->hitBoxStore_.size() < n)
      b->hitBoxStore_.push_back(std::make_unique<HitBox>(b, glm::vec3(0.0f)));
  });
}

void MovingBox::Setup(const glm::vec3& position, int maxHp) {
  hitBoxes.clear();
  spdModifier = 1.5f;
  lastDmgFrame = 0;
  isDisappeared = false;
  hasDestroy_ = false;

  buffTF = GetRequiredObject(PoolKey::BuffUser);
  hpTF = GetRequiredObject(PoolKey::BoxHP);
  transform = GetRequiredObject(PoolKey::MovingBox);
  renderer.Reset(RequireComponent<Platform::Renderer>(RequireChild(RequireChild(transform, 1), 0),
                                                      "a Renderer"));
  hpTxt = hpTF->GetComponentInChildren<Platform::TextLabel>();

  pos = position;
  hpTF->SetPosition(pos);
  transform->SetPosition(pos);
  UpdateBuffPos();

  const int n = static_cast<int>(std::nearbyint(RequireChild(transform, 0)->LocalScale().x));
  MainGroup* mainGroup = RunServices::Current()->Horde();
  for (int i = 0; i < n; ++i) {
    // Centres the row on the box with a spacing of 1: n = 4 gives x offsets -1.5, -0.5, 0.5 and
    // 1.5, n = 3 gives -1, 0 and 1.
    const glm::vec3 offset(static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f, 0.0f, 0.0f);
    // The store only grows. It is extended when this box needs more hit boxes than it has had so
    // far; otherwise the old ones are reset and reused.
    if (static_cast<std::size_t>(i) == hitBoxStore_.size())
      hitBoxStore_.push_back(std::make_unique<HitBox>(this, offset));
    HitBox* hitBox = hitBoxStore_[static_cast<std::size_t>(i)].get();
    hitBox->Reset(this, offset);
    mainGroup->AddSeperateUnit(hitBox);
    hitBoxes.push_back(hitBox);
  }

  hp = maxHp;
  ShowHp();
}

void MovingBox::ShowHp() {
  if (!hpTxt) return;
  char buf[16];
  auto end = std::to_chars(buf, buf + sizeof(buf), hp).ptr;
  hpTxt->SetText(std::string(buf, end));
}

void MovingBox::UpdateBuffPos() {
  buffTF->SetPosition(pos + glm::vec3(0.1f, 3.5f, 1.0f));
}

void MovingBox::Update(float dt, float anchorZ) {
  pos += Constant::MOVE_DIR * (spdModifier * dt * Constant::UNIT_SPEED);
  transform->SetPosition(pos);
  hpTF->SetPosition(pos);
  UpdateBuffPos();

  UserGroup* userGroup = RunServices::Current()->Squad();
  // Runs after the move, so the soldier lookup uses this tick's positions.
  for (HitBox* hitBox : hitBoxes) {
    hitBox->Update(pos);
    UserUnit* unit = userGroup->FindUnit(hitBox->Pos());
    if (unit && unit->IsAlive()) unit->GetKilled();
  }

  renderer.UpdateHit(dt);

  if (pos.z < anchorZ - 20.0f) {
    // Tells Destroy that no reward flight took the marker, so it must be returned to its pool
    // there.
    isDisappeared = true;
    hasDestroy_ = true;
  }
}

void MovingBox::GetDamage(int /*value*/) {
  const int64_t frame = Platform::Time::FrameCount();
  // With 3 points left, five hits in one frame leave 2. The hasDestroy_ test keeps later hits on a
  // broken box from starting a second reward.
  if (frame == lastDmgFrame || hasDestroy_) return;
  lastDmgFrame = frame;
  hp -= 1;
  ShowHp();
  if (hp > 0) {
    renderer.SetHit();
    return;
  }
  hasDestroy_ = true;
  AudioManager::PlayBox();
  // From here the flight uses buffTF, which is why Destroy leaves that node alone unless the box
  // disappeared.
  RunServices::Current()->AddTimerObject(
      UnitCurve::Create(buffTF, &AssetHolder::Instance()->rocketMovementCurve, 0.5f, &Reward));
}

void MovingBox::Destroy() {
  // The grid may list these until its next rebuild, and the dead flag is what makes it drop them.
  // Clearing the vector below frees no hit box.
  for (HitBox* hitBox : hitBoxes) hitBox->Kill();
  hitBoxes.clear();
  PoolManager::RetrieveObject(transform);
  PoolManager::RetrieveObject(hpTF);
  // A box can end in the middle of a flash; this keeps the hit colour from carrying over to the
  // body's next use.
  renderer.SetFloat(ShaderParam::Hit, 0.0f);
  if (isDisappeared) PoolManager::RetrieveObject(buffTF);
  Boxes().Retrieve(this);
}

}  // namespace Ostrel::Kv
