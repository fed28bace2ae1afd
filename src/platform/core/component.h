// Components attach behaviour and data to a node. A Script is a scene script: the scene calls
// OnCreate (once, on creation), OnActivate / OnDeactivate (when it becomes active or inactive),
// Start (once, before its first Update), Update (every frame while active) and OnDestroy.
#pragma once

#include <cstdint>

#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace Ostrel::Platform {

class Canvas;
class Graphic;
class LayoutRow;
class PointerControl;
class Script;
class UiBox;

class Component {
 public:
  virtual ~Component() = default;
  Node* GetNode() const { return node_; }

  // Downcasts for the pointer raycast and the UI layout, which look at nodes each frame a finger
  // is down; a virtual call there is far cheaper than dynamic_cast.
  virtual const Canvas* AsCanvas() const { return nullptr; }
  virtual const Graphic* AsGraphic() const { return nullptr; }
  virtual const PointerControl* AsPointerControl() const { return nullptr; }
  virtual const UiBox* AsUiBox() const { return nullptr; }
  virtual const LayoutRow* AsLayoutRow() const { return nullptr; }
  // For activation changes, which visit every component of a node each time a pooled object is
  // shown or hidden.
  virtual Script* AsScript() { return nullptr; }
  template <class T>
  T* GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
  }

 protected:
  Component() = default;
  // A clone copies the fields; the owning node is set when the copy is attached.
  Component(const Component&) : node_(nullptr) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
};

class Script : public Component {
 public:
  Script* AsScript() final { return this; }
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; the scene resumes it after later Updates.
  // It stops for good when this behaviour is deactivated or destroyed.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Script() = default;
  Script(const Script& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class Node;
  friend class Scene;
  // Wake if needed, then OnActivate and join the update list; and the way back.
  void GoLive();
  void GoDormant();

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnActivate called and OnDeactivate not yet
  bool started_ = false;
  bool destroyed_ = false;
  bool listed_ = false;  // in the scene's update list
};

}  // namespace Ostrel::Platform
