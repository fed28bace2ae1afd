/*
 * Builds a gate from a pooled body and a face chosen by its kind, drifts it along the road and
 * tests it against the squad's footprint. Setup stores type and value first, since the face, label
 * and tint are all derived from them. Hide starts a sink that sets hasDone_ when it ends, while
 * Update keeps the gate drifting. Destroy returns body, face and gate, and must stop the sink
 * before the gate can be reused.
 */
#include "road/static_box.h"

#include <charconv>
#include <string>

#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "platform/core/node.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "render/gpu_renderer.h"
#include "road/scene_parts.h"
#include "road/utils_buffs.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {

namespace {

SlotPool<StaticBox>& Gates() {
  return SessionPool<StaticBox>();
}

// Relies on the order of BuffType: everything numbered up to Minus counts as a head-count kind, so
// a new kind inserted before it would get the math face.
bool IsHeadCount(BuffType t) {
  return static_cast<int>(t) <= static_cast<int>(BuffType::Minus);
}

// Also depends on enum order, with both ends included. Utils::GetBuffValue counts its index from
// the same FireRate.
bool IsStat(BuffType t) {
  const int i = static_cast<int>(t);
  return i >= static_cast<int>(BuffType::FireRate) && i <= static_cast<int>(BuffType::PeneRate);
}

// The float in its shortest form followed by "%": 50 gives "50%".
std::string Percent(float v) {
  char buf[32];
  // One byte of the buffer is held back for the percent sign.
  auto end = std::to_chars(buf, buf + sizeof(buf) - 1, v).ptr;
  *end++ = '%';
  return std::string(buf, end);
}

void TintRendererOf(Platform::Node* holder, const Platform::Color& colour) {
  GPURenderer(RequireChild(holder, 0)).SetColor(colour);
}

}  // namespace

StaticBox* StaticBox::Create(const glm::vec3& position, BuffType buffType, int buffValue) {
  StaticBox* box = Gates().Get();
  box->Setup(position, buffType, buffValue);
  return box;
}

void StaticBox::ReclaimAll(std::size_t room) {
  Gates().ReclaimAll(room);
  // Every gate node holds one face at a time: its room is made now, not at the node's first use.
  if (const PoolMono* nodes = PoolManager::FindPool(PoolKey::StaticBox))
    nodes->ForEach([](Platform::Node* gate) {
      if (Platform::Node* holder = gate->GetChild(1)) holder->ReserveChildren(1);
    });
}

void StaticBox::Setup(const glm::vec3& position, BuffType buffType, int buffValue) {
  // Comes before the new fields are written, so that a former partner's linkedBox reads as empty
  // instead of pointing at this new gate.
  Recycle();
  type = buffType;
  value = buffValue;
  linkedBox.Reset();
  isHidden_ = false;
  hasDone_ = false;
  sinkTween_ = {};

  tf = GetRequiredObject(PoolKey::StaticBox);
  pos = position;
  tf->SetPosition(pos);
  const glm::vec3& footprint = RequireChild(tf, 0)->LocalScale();
  // width and height hold half extents, unlike the full extents Check takes for the group: a
  // footprint 8 wide gives width 4.
  width = footprint.x * 0.5f;
  height = footprint.z * 0.5f;

  SetupFace();
  Tint();
}

void StaticBox::SetupFace() {
  viewObj = GetRequiredObject(GetViewName());
  viewObj->SetParent(RequireChild(tf, 1));
  viewObj->SetLocalPosition(glm::vec3(0.0f));

  // Only head-count kinds have a label to write; the others keep the text their face came with.
  if (std::string lb = GetLb(); !lb.empty()) {
    if (auto* text = viewObj->GetComponent<Platform::TextLabel>()) text->SetText(std::move(lb));
  }

  const Platform::Sprite* icon = AssetHolder::Instance()->GetBuffStatIcon(type);
  // Kinds without a stat icon are finished here. For the rest, child 0 of the face shows the icon
  // and child 1 the percentage.
  if (!icon) return;
  if (Platform::Node* iconNode = viewObj->GetChild(0)) {
    if (auto* sprite = iconNode->GetComponent<Platform::SpriteRenderer>()) sprite->SetSprite(icon);
  }
  if (Platform::Node* labelNode = viewObj->GetChild(1)) {
    if (auto* text = labelNode->GetComponent<Platform::TextLabel>())
      text->SetText(Percent(Utils::GetBuffValue(type)));
  }
}

void StaticBox::Tint() {
  const Platform::Color& colour = AssetHolder::Instance()->GetBuffColor(type);
  if (auto* sprite = RequireChild(tf, 2)->GetComponent<Platform::SpriteRenderer>())
    sprite->SetColor(colour);
  TintRendererOf(RequireChild(tf, 3), colour);
  TintRendererOf(RequireChild(tf, 4), colour);
}

std::string_view StaticBox::GetViewName() const {
  if (IsHeadCount(type)) return "BuffMathText";
  if (IsStat(type)) return "BuffStat";
  switch (type) {
    case BuffType::Turret:
      return "BuffTurret";
    case BuffType::Spike:
      return "BuffSpike";
    case BuffType::Wall:
      return "BuffWall";
    case BuffType::Mine:
      return "BuffMine";
    default:
      return "";
  }
}

std::string StaticBox::GetLb() const {
  const std::string number = std::to_string(value);
  switch (type) {
    case BuffType::Multifly:
      return "X" + number;
    case BuffType::Plus:
      return "+" + number;
    case BuffType::Divide:
      return "\u00F7" + number;
    case BuffType::Minus:
      return "-" + number;
    default:
      return {};
  }
}

bool StaticBox::Check(const UserGroup& group) const {
  return Check(group.Pos(), group.Width(), group.Height());
}

// Overlap on x, then on z, comparing half extents on both sides. A gate at x 5 with width 4 starts
// at 1; a group at x 0 that is 2 wide ends at 1, and since 1 > 1 is false the touching edges count
// as contact.
bool StaticBox::Check(const glm::vec3& g, float groupWidth, float groupHeight) const {
  const float w = groupWidth * 0.5f;
  const float h = groupHeight * 0.5f;
  if (pos.x - width > g.x + w || pos.x + width < g.x - w) return false;
  return pos.z + height >= g.z - h && pos.z - height <= g.z + h;
}

void StaticBox::Hide() {
  isHidden_ = true;
  // A second Hide restarts the sink; the first tween must not finish the gate early.
  sinkTween_.Kill();
  // The callback holds a bare pointer to this gate, so the tween must not outlive the gate's
  // current life.
  sinkTween_ = Platform::Tweens::MoveY(tf, -4.0f, 0.5f).Then([this] { hasDone_ = true; });
}

void StaticBox::Update(float dt) {
  pos += Constant::MOVE_DIR * (dt * 1.5f * Constant::UNIT_SPEED);
  // The sink tween owns the node's height, so only x and z follow the road.
  tf->SetPosition({pos.x, tf->Position().y, pos.z});
}

void StaticBox::Destroy() {
  // A sink still running would otherwise set hasDone_ on whatever gate this object becomes next,
  // and go on moving a node already back in its pool.
  sinkTween_.Kill();
  PoolManager::RetrieveObject(tf);
  PoolManager::RetrieveObject(viewObj);
  Gates().Retrieve(this);
}

}  // namespace Ostrel::Kv
