// A loaded scene: the top-level nodes, the scripts that receive frame callbacks, deferred
// destruction and the scene's timed routines. The frame loop drives it through RunStarts,
// RunUpdates, Routines().Tick() and FlushDestroyed, in that order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/routine_scheduler.h"

namespace Ostrel::Platform {

class Script;
class Component;

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();  // OnDeactivate / OnDestroy for every script, then everything is freed

  const std::string& Name() const { return name_; }

  // A new, active node without components (top level when parent is null).
  Node* CreateNode(std::string name, Node* parent = nullptr);
  // Deep copy named "<name> [copy]" under parent (top level when null); if the copy is active in
  // the hierarchy its scripts get OnCreate and OnActivate at once. References between components
  // inside the copied tree point into the copy.
  Node* CopyNode(const Node& original, Node* parent = nullptr);
  // Takes effect at the end of the frame (OnDeactivate, OnDestroy), children included.
  void Destroy(Node* node);

  // Finds a node by its path from the root, e.g. "Canvas/Home/EndlessButton".
  Node* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

  // The first component of type T in hierarchy order (active objects only unless asked).
  template <class T>
  T* FindScript(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // All components of type T on active objects, in hierarchy order.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
  }

  // Wakes the scene after it was built: OnCreate then OnActivate of every script on an active
  // object, object by object in hierarchy order. Before this, activation changes call nothing.
  void Activate();
  bool IsLive() const { return live_; }

  // --- frame phases ---
  void RunStarts();
  void RunUpdates();
  RoutineScheduler& Routines() { return routines_; }
  void FlushDestroyed();

  // Called for every node just before it is freed (tween and renderer bookkeeping). Hooks
  // are process-wide and kept for the process's life; add each one once.
  static void AddNodeDestroyedHook(void (*hook)(Node*));

 private:
  friend class Node;
  friend class Script;

  void OnScriptLive(Script* b);  // OnActivate ran: schedule Start / Update
  void WakeSubtree(Node* node);
  void DestroyNow(Node* node);
  void ForgetScripts(Node* node);
  std::unique_ptr<Node> CloneTree(const Node& src, Node* parent,
                                  std::vector<std::pair<const Node*, Node*>>& map);
  std::unique_ptr<Node> Detach(Node* node);
  void Adopt(std::unique_ptr<Node> node, Node* parent);

  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Script*> behaviours_;  // every script that has been live, in order; nulls compacted
  std::vector<Script*> pendingStart_;
  std::vector<Script*> startBatch_;  // the Starts being run this frame
  std::vector<Node*> pendingDestroy_;
  RoutineScheduler routines_;
  bool live_ = false;
  bool tearingDown_ = false;
};

// The scene being played. The frame loop sets it; game code reaches the scene through it.
Scene* CurrentScene();
void SetCurrentScene(Scene* scene);

}  // namespace Ostrel::Platform
