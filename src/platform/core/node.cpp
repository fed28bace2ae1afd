/*
 * Keeps the tree of nodes, their activity and their poses. Only local poses are stored: world
 * values are worked out from the parent chain at each read, and the world setters convert back to
 * local ones. Activity is the opposite, a stored result that RefreshActiveInTree pushes down the
 * tree after a flag or a parent changes, waking or resting scripts on the way when the scene is
 * live. Moving a node between parents goes through the scene, which owns the top-level nodes.
 */
#include "platform/core/node.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/lane_matrix.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/core/world_chain.h"

namespace Ostrel::Platform {
namespace {

// Passes itself on as the callback that supplies a world matrix for another node.
LaneMatrix::Columns WorldOf(const Node& node) {
  return WorldChain::Matrix(node, WorldOf);
}

}  // namespace

Node::Node(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// An empty path gives the node itself. Among children of the same name the first in order wins,
// with no second try: for "A/B" only the first A is searched for B.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(cur);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

// A linear search, among the scene's roots for a top-level node; -1 if the list does not hold it.
int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->Roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // The world pose has to be read before the move, while the old parent chain still defines it.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  scene_->Adopt(scene_->Detach(this), parent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 ps = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // The parent's scale is divided out per axis: a world scale of 6 under a parent scale of 2
    // becomes 3. An axis the parent flattens to 0 can't be recovered and gets 0.
    localScale_ =
        glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                  ps.z != 0 ? worldScale.z / ps.z : 0.0f);
  }
  // Comes after the pose is restored, so scripts woken or put to rest by the new parent's state
  // already see the final transform.
  RefreshActiveInTree(scene_->IsLive());
}

void Node::SetActive(bool active) {
  if (activeFlag_ == active) return;
  SetFlag(active);
  RefreshActiveInTree(scene_->IsLive());
}

void Node::SetFlag(bool active) {
  // Without this test a repeated call would count the same child twice in the parent.
  if (activeFlag_ == active) return;
  activeFlag_ = active;
  if (parent_) parent_->activeChildren_ += active ? 1 : -1;
}

void Node::RefreshActiveInTree(bool notify) {
  const bool now = activeFlag_ && (!parent_ || parent_->activeInTree_);
  // A child's state depends on its own flag and this result alone, so an unchanged result means
  // the whole subtree can be skipped.
  if (now == activeInTree_) return;
  // Stored before the callbacks run, since they may read it and the children below compute their
  // state from it.
  activeInTree_ = now;
  if (notify) NotifyActivation(now);
  // Children are visited by index: a callback may add children, which then get their state here.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInTree(notify);
}

void Node::NotifyActivation(bool nowActive) {
  // Goes by index because a callback may attach a component, and the growing vector would
  // invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Script* b = components_[i]->AsScript();
    if (!b || b->destroyed_) continue;
    if (nowActive) {
      b->GoLive();
    } else {
      b->GoDormant();
    }
  }
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The component knows its node and is in the list before GoLive, which may use both. In a scene
  // that is not live, or on an inactive node, the script is not started here.
  c->node_ = this;
  components_.push_back(std::move(component));
  Script* b = c->AsScript();
  if (b && scene_->IsLive() && activeInTree_) b->GoLive();
}

// --- transform ---

glm::vec3 Node::LocalEulerAngles() const {
  return Math::QuatToEuler(localRotation_);
}
void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = Math::EulerToQuat(degrees);
}

glm::mat4 Node::LocalMatrix() const {
  return LaneMatrix::Store(LaneMatrix::Pose(localPosition_, localRotation_, localScale_));
}

glm::mat4 Node::LocalToWorldMatrix() const {
  return LaneMatrix::Store(WorldOf(*this));
}

// Most nodes hang under plain holder nodes (pool roots, the squad) that only translate; their
// world position is then a sum, which keeps thousands of per-frame position reads and writes
// cheap.
bool Node::ChainOnlyTranslates(glm::vec3& offset) const {
  // The comparisons are exact, so the slightest turn or scale selects the matrix path. On false
  // the offset holds a partial sum and must not be used.
  offset = glm::vec3(0.0f);
  for (const Node* n = this; n; n = n->parent_) {
    if (n->localRotation_ != glm::quat(1.0f, 0.0f, 0.0f, 0.0f) || n->localScale_ != glm::vec3(1.0f))
      return false;
    offset += n->localPosition_;
  }
  return true;
}

glm::vec3 Node::Position() const {
  return WorldChain::Position(*this, WorldOf);
}

void Node::SetPosition(const glm::vec3& world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  glm::vec3 offset;
  // With holders summing to (10, 0, 0), a world position of (12, 0, 0) is stored as (2, 0, 0),
  // without inverting a matrix.
  if (parent_->ChainOnlyTranslates(offset)) {
    localPosition_ = world - offset;
    return;
  }
  // The general case needs an invertible parent matrix, so no scale in the chain may be 0 on an
  // axis.
  localPosition_ = glm::vec3(glm::inverse(parent_->LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Node::Rotation() const {
  return WorldChain::Rotation(*this, [](const Node& parent) { return parent.Rotation(); });
}

void Node::SetRotation(const glm::quat& world) {
  // Removes the parent's turn from the left, as world = parent * local. Normalising keeps rounding
  // from building up; a top-level node stores the value as given, so pass a unit quaternion.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
}

glm::vec3 Node::EulerAngles() const {
  return Math::QuatToEuler(Rotation());
}
void Node::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(Math::EulerToQuat(degrees));
}

glm::vec3 Node::Forward() const {
  // Uses the rotation alone, so scale in the chain does not change the vector's length.
  return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Node::Right() const {
  return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Node::Up() const {
  return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Node::LossyScale() const {
  return WorldChain::LossyScale(*this, [](const Node& parent) { return parent.LossyScale(); });
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
  return LaneMatrix::TransformPoint(WorldOf(*this), local);
}

glm::vec3 Node::ToLocalPoint(const glm::vec3& world) const {
  // Undoes TransformPoint and inverts the matrix on each call; for many points, invert
  // LocalToWorldMatrix once instead.
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Node::LookAt(const glm::vec3& worldPoint) {
  // A point at the node's own position leaves no direction, and LookRotation then gives identity:
  // the node's world rotation is reset, not kept.
  SetRotation(Math::LookRotation(worldPoint - Position()));
}

}  // namespace Ostrel::Platform
