/*
 * Runs a scene from building to teardown. Nodes are owned by roots_ or by their parent's child
 * list, while the script lists and pendingDestroy_ hold plain pointers into that tree, which have
 * to go before the node is freed. A script that goes live enters through OnScriptLive, gets Start
 * in RunStarts and then Update in RunUpdates. Destroy merely queues a node; FlushDestroyed later
 * runs the callbacks, purges the lists, calls the hooks and frees it.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/component.h"
#include "platform/core/fail.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {
namespace {

Scene* g_currentScene = nullptr;

// A function-local static, so a hook can be added during another file's static initialisation,
// whatever the order.
std::vector<void (*)(Node*)>& NodeDestroyedHooks() {
  static std::vector<void (*)(Node*)> hooks;
  return hooks;
}

void NotifyNodeDestroyed(Node* n) {
  // A hook must not add another hook: the vector could grow under this loop.
  for (auto hook : NodeDestroyedHooks()) hook(n);
}

// Visits a parent before its children. The child count is read again on each turn, so f may append
// children, but it must not free the node it is given.
template <class F>
void ForEachNode(Node* n, const F& f) {
  f(n);
  for (int i = 0; i < n->ChildCount(); ++i) ForEachNode(n->GetChild(i), f);
}

}  // namespace

Scene* CurrentScene() {
  return g_currentScene;
}
void SetCurrentScene(Scene* scene) {
  g_currentScene = scene;
}
void Scene::AddNodeDestroyedHook(void (*hook)(Node*)) {
  auto& hooks = NodeDestroyedHooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Turns Destroy into a no-op for the callbacks below, as the whole tree is going anyway.
  tearingDown_ = true;
  const bool wasLive = live_;
  live_ = false;
  for (auto& root : roots_) {
    ForEachNode(root.get(), [&](Node* n) {
      for (auto& c : n->components_) {
        auto* b = dynamic_cast<Script*>(c.get());
        if (!b || b->destroyed_) continue;
        if (wasLive && b->live_) {
          b->live_ = false;
          b->OnDeactivate();
        }
        if (wasLive && b->awoken_) b->OnDestroy();
        b->destroyed_ = true;
      }
    });
  }
  // A second pass, so hooks run after the script callbacks and with the whole tree still
  // allocated. Members are then destroyed in reverse order of declaration: routines_ frees its
  // coroutine frames before roots_ frees the nodes.
  for (auto& root : roots_) ForEachNode(root.get(), NotifyNodeDestroyed);
  if (g_currentScene == this) g_currentScene = nullptr;
}

Node* Scene::CreateNode(std::string name, Node* parent) {
  std::unique_ptr<Node> node(new Node(this, std::move(name)));
  Node* raw = node.get();
  raw->activeInTree_ = false;
  Adopt(std::move(node), parent);
  raw->RefreshActiveInTree(false);
  return raw;
}

std::unique_ptr<Node> Scene::Detach(Node* node) {
  // The node must be in the list chosen here, because the search result is used without a check.
  auto& list = node->parent_ ? node->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == node; });
  std::unique_ptr<Node> owned = std::move(*it);
  list.erase(it);
  // activeChildren_ counts children by their own flag, not by their state in the tree; Adopt makes
  // the matching increment.
  if (node->parent_ && node->activeFlag_) --node->parent_->activeChildren_;
  node->parent_ = nullptr;
  return owned;
}

void Scene::Adopt(std::unique_ptr<Node> node, Node* parent) {
  node->parent_ = parent;
  if (parent && node->activeFlag_) ++parent->activeChildren_;
  (parent ? parent->children_ : roots_).push_back(std::move(node));
}

// Builds the copy without running script callbacks. Its top node already knows its parent, but the
// parent does not list it until Adopt. The map receives each node before its children.
std::unique_ptr<Node> Scene::CloneTree(const Node& src, Node* parent,
                                       std::vector<std::pair<const Node*, Node*>>& map) {
  std::unique_ptr<Node> copy(new Node(this, src.name_));
  copy->parent_ = parent;
  copy->localPosition_ = src.localPosition_;
  copy->localRotation_ = src.localRotation_;
  copy->localScale_ = src.localScale_;
  copy->activeFlag_ = src.activeFlag_;
  copy->activeChildren_ = src.activeChildren_;  // the children below copy src's flags
  copy->activeInTree_ = false;
  map.emplace_back(&src, copy.get());
  for (const auto& c : src.components_) {
    const Component& component = *c;
    const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(component)));
    if (!type)
      Fail(std::logic_error("cannot clone '" + src.Path() + "': its component type " +
                            typeid(component).name() +
                            " is not registered; add it to the type registration of its module"));
    std::unique_ptr<Component> cc = type->clone(component);
    cc->node_ = copy.get();
    copy->components_.push_back(std::move(cc));
  }
  for (const auto& child : src.children_)
    copy->children_.push_back(CloneTree(*child, copy.get(), map));
  return copy;
}

Node* Scene::CopyNode(const Node& original, Node* parent) {
  std::vector<std::pair<const Node*, Node*>> pairs;
  std::unique_ptr<Node> copy = CloneTree(original, parent, pairs);
  copy->name_ = original.name_ + " [copy]";

  // The map has to be complete before any field is remapped, since a component may refer to a node
  // or component that comes later in the tree. Pairing components by index works because CloneTree
  // appends them in source order.
  CloneMap map;
  for (const auto& [from, to] : pairs) {
    map.Add(from, to);
    for (size_t i = 0; i < from->components_.size(); ++i)
      map.Add(from->components_[i].get(), to->components_[i].get());
  }
  for (const auto& [from, to] : pairs) {
    for (auto& c : to->components_) {
      const Component& component = *c;
      const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(component)));
      for (const FieldInfo& f : type->fields)
        if (f.remap) f.remap(c.get(), map);
    }
  }

  Node* raw = copy.get();
  Adopt(std::move(copy), parent);
  // Waking comes last, so the callbacks see remapped fields and a node already in its place.
  raw->RefreshActiveInTree(live_);
  return raw;
}

void Scene::Destroy(Node* node) {
  if (!node || tearingDown_) return;
  for (Node* n = node; n; n = n->parent_)
    if (n->destroyPending_) return;  // already going, with an ancestor if not by itself
  node->destroyPending_ = true;
  pendingDestroy_.push_back(node);
}

// For "Canvas/Home" the head is "Canvas" and the rest goes to that root's own Find. Roots may
// share a name, so a failed search moves on to the next match.
Node* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name_ != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

void Scene::OnScriptLive(Script* b) {
  // listed_ keeps a script that is switched off and on again from being updated twice a frame.
  // pendingStart_ may hold it twice; the started_ check in RunStarts skips the repeat.
  if (!b->listed_) {
    b->listed_ = true;
    behaviours_.push_back(b);
  }
  if (!b->started_) pendingStart_.push_back(b);
}

void Scene::WakeSubtree(Node* node) {
  if (!node->activeInTree_) return;
  node->NotifyActivation(true);
  for (size_t i = 0; i < node->children_.size(); ++i) WakeSubtree(node->children_[i].get());
}

void Scene::Activate() {
  if (live_) return;
  live_ = true;
  // Room for every script the scene holds, pooled ones included, so waking them mid-run never
  // grows the lists.
  std::size_t scripts = 0;
  for (auto& root : roots_)
    ForEachNode(root.get(), [&](Node* n) {
      for (auto& c : n->components_)
        if (dynamic_cast<Script*>(c.get())) ++scripts;
    });
  behaviours_.reserve(scripts);
  pendingStart_.reserve(scripts);
  startBatch_.reserve(scripts);
  for (size_t i = 0; i < roots_.size(); ++i) WakeSubtree(roots_[i].get());
}

void Scene::RunStarts() {
  if (pendingStart_.empty()) return;
  // Scripts that go live during these Starts wait in pendingStart_ for the next frame. Both
  // lists keep their capacity, so a frame that wakes pooled objects allocates nothing.
  startBatch_.swap(pendingStart_);
  for (Script* b : startBatch_) {
    // Dropping a script that is no longer live loses nothing: OnScriptLive queues it again when it
    // next goes live.
    if (b->destroyed_ || !b->live_ || b->started_) continue;
    // Set before the call, so a script that goes off and on inside its own Start is not queued
    // again.
    b->started_ = true;
    b->Start();
  }
  startBatch_.clear();
}

void Scene::RunUpdates() {
  // The count is fixed up front, so scripts first listed during these Updates wait for a later
  // frame; indexing stays valid if the vector grows.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Script* b = behaviours_[i];
    if (b->live_ && b->started_ && !b->destroyed_) b->Update();
  }
}

void Scene::DestroyNow(Node* node) {
  // OnDeactivate first for everything still active, then OnDestroy, as a deactivation would.
  if (node->activeInTree_) {
    node->SetFlag(false);
    node->RefreshActiveInTree(live_);
  }
  ForEachNode(node, [&](Node* n) {
    for (auto& c : n->components_) {
      auto* b = dynamic_cast<Script*>(c.get());
      if (!b || b->destroyed_) continue;
      if (b->awoken_) b->OnDestroy();
      b->destroyed_ = true;
      // Stopped after OnDestroy, which also catches routines started there.
      routines_.StopOwner(b);
    }
  });
}

void Scene::FlushDestroyed() {
  // OnDestroy may queue further nodes, so this repeats until none are left.
  while (!pendingDestroy_.empty()) {
    std::vector<Node*> batch;
    batch.swap(pendingDestroy_);
    // A node whose ancestor goes too is freed with that ancestor.
    std::erase_if(batch, [](Node* n) {
      // Happens when a child is queued first and its parent later: Destroy looks only upwards, so
      // both are in the batch.
      for (Node* p = n->parent_; p; p = p->parent_)
        if (p->destroyPending_) return true;
      return false;
    });
    // Callbacks run for the whole batch before any of it is freed, so an OnDestroy can still reach
    // the other nodes in it.
    for (Node* n : batch) DestroyNow(n);
    // Both purges read the scripts themselves, so they must come before the nodes are freed.
    std::erase_if(behaviours_, [](Script* b) { return b->destroyed_; });
    std::erase_if(pendingStart_, [](Script* b) { return b->destroyed_; });
    for (Node* n : batch) {
      ForEachNode(n, NotifyNodeDestroyed);
      Detach(n).reset();
    }
  }
}

}  // namespace Ostrel::Platform
