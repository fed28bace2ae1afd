// A scene object and its transform in one type: name, active flag, local position / rotation /
// scale, parent and children, and the components attached to it. Nodes live in a Scene, which
// owns the top-level nodes; every node owns its children and components.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ask_memory.h"
#include "platform/core/pool_link.h"

namespace Ostrel::Platform {

class Component;
class Script;
class Scene;

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  // --- identity ---
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* GetScene() const { return scene_; }
  // Path from the scene root, names joined by '/', e.g. "Canvas/Home/EndlessButton".
  std::string Path() const;

  // --- hierarchy ---
  Node* Parent() const { return parent_; }
  // Re-parents this node (nullptr = top level). With worldPositionStays the world pose is kept.
  void SetParent(Node* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Room for count children, so parenting that many here later allocates nothing.
  void ReserveChildren(int count) {
    if (count > 0) children_.reserve(static_cast<std::size_t>(count));
  }
  Node* GetChild(int index) const {  // nullptr when out of range
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
  }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // Memory hints (see ask_memory.h) for a loop over many nodes: what a frame reads of this
  // node (its parent, pose, activity and the lists of its children and components), and, once
  // that has come in, the same of its parent.
  void AskForFrameReads() const {
    // The fields a frame reads come first (see the members), up to the components' list.
    Memory::AskFor(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&components_ + 1) -
                                                  reinterpret_cast<const char*>(this)));
  }
  void AskForParentFrameReads() const {
    if (parent_) parent_->AskForFrameReads();
  }
  // Finds a descendant by a name or a relative path "A/B" (direct children at each step).
  Node* Find(std::string_view path) const;
  bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
  int SiblingIndex() const;

  // --- activity ---
  bool ActiveFlag() const { return activeFlag_; }
  bool ActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);
  // How many children have their own flag set: a walk over the active hierarchy stops after
  // that many, and skips a holder of pooled, all inactive copies without visiting them.
  int ActiveChildCount() const { return activeChildren_; }

  // --- transform (local values are relative to the parent) ---
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) { localRotation_ = q; }
  glm::vec3 LocalEulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { localScale_ = s; }

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 Forward() const;  // world rotation applied to (0, 0, 1)
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 LossyScale() const;
  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 ToLocalPoint(const glm::vec3& world) const;
  // Turns the node so its forward points at the world point.
  void LookAt(const glm::vec3& worldPoint);
  // True when the local pose is no move, no turn and no scale: its matrix (LocalMatrix) is then
  // the identity to the bit, whichever sign its zeros have.
  bool LocalIsIdentity() const {
    return localPosition_ == glm::vec3(0.0f) &&
           localRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && localScale_ == glm::vec3(1.0f);
  }
  // True when this node and its ancestors only translate; offset is then their summed position,
  // which SetPosition takes off a child's world position.
  bool ChainOnlyTranslates(glm::vec3& offset) const;

  // --- components ---
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The pool that handed this node out, set by that pool; a new node belongs to none.
  friend PoolLink& PoolLinkOf(Node& node) { return node.poolLink_; }
  friend const PoolLink& PoolLinkOf(const Node& node) { return node.poolLink_; }

 private:
  friend class Scene;
  Node(Scene* scene, std::string name);

  void RefreshActiveInTree(bool notify);
  // Changes the flag alone, keeping the parent's count of flagged children exact.
  void SetFlag(bool active);
  void NotifyActivation(bool nowActive);

  // What a frame reads of every drawn node comes first, in as few cache lines as it fits:
  // the walk up to the root, then the walk over the active hierarchy.
  Node* parent_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  int activeChildren_ = 0;  // children whose activeFlag_ is set
  bool activeFlag_ = true;
  bool activeInTree_ = true;
  bool destroyPending_ = false;
  // Children go before components: a node's components outlive its children.
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_;
  std::string name_;
  PoolLink poolLink_;
};

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInTree_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInTree_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace Ostrel::Platform
