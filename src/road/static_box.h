// A gate: a flat panel across one half of the road that drifts towards the squad. Gates come in
// linked pairs; crossing one applies its effect once (see gate_effect.h) and sinks its partner.
// A gate left behind sinks too. Plain object owned by the run controller's `staticBoxes`.
//
// Body template "StaticBox", children by index: 0 footprint (local scale x/z = full extents),
// 1 mount of the face, 2 sprite tinted with the gate colour, 3/0 and 4/0 renderers tinted too.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "foundation/constant.h"
#include "foundation/handle.h"
#include "foundation/slot_pool.h"
#include "platform/core/tween.h"

namespace Ostrel::Platform {
class Node;
}

namespace Ostrel::Kv {

class UserGroup;

class StaticBox : public Recyclable, public Pooled {
 public:
  static constexpr const char* kPoolName = "StaticBox";
  // Takes a recycled gate and sets it up at position (the constructor of a gate).
  static StaticBox* Create(const glm::vec3& position, BuffType buffType, int buffValue = 1);
  // Makes every gate free again, with room for that many; for the start of a new run, whose scene
  // left the old ones.
  static void ReclaimAll(std::size_t room = 0);

  // Does the squad's footprint overlap the gate's (edges included)?
  bool Check(const UserGroup& group) const;
  // The same test for a footprint centred at groupPos with full extents groupWidth x groupHeight.
  bool Check(const glm::vec3& groupPos, float groupWidth, float groupHeight) const;
  bool IsOutOfView(float anchorZ) const { return pos.z < anchorZ - 15.0f; }
  // Sinks the gate out of the road over 0.5 s; it is never tested again.
  void Hide();
  void Update(float dt);
  // Returns the body and face to their pools and the gate to its recycler. The fields stay
  // readable until the next Create, so the sweep may still apply the crossing effect.
  void Destroy();

  std::string_view GetViewName() const;
  // "X2", "+1", "÷2", "-5" for head-count gates; empty otherwise (the face keeps its text).
  std::string GetLb() const;

  bool IsHidden() const { return isHidden_; }
  bool HasDone() const { return hasDone_; }
  const glm::vec3& Pos() const { return pos; }

  Platform::Node* tf = nullptr;
  Platform::Node* viewObj = nullptr;
  glm::vec3 pos{0.0f};
  float width = 0.0f;
  float height = 0.0f;
  BuffType type = BuffType::Plus;
  int value = 1;
  Ref<StaticBox> linkedBox;  // the other gate of the pair; empty once that gate is reused

 private:
  void Setup(const glm::vec3& position, BuffType buffType, int buffValue);
  void SetupFace();
  void Tint();

  bool isHidden_ = false;
  bool hasDone_ = false;
  Platform::TweenRef sinkTween_;
};

}  // namespace Ostrel::Kv
