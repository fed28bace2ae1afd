// A moving box: an obstacle with hit points that drifts down the middle of the road. Every
// soldier it touches dies. Each frame in which at least one hit lands removes one point,
// whatever the damage; at 0 the box breaks and its marker flies to the squad and adds a soldier.
// For projectiles and the horde's separation the box is a row of hit boxes in the horde's grid,
// one per unit of its width. Plain object owned by the run controller's `movingBoxes`.
//
// Body template "MovingBox": child 0's local scale x sets the number of hit boxes, child 0 of
// child 1 carries the renderer. "BoxHP" carries a text label among its children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "contracts/i_damage_receiver.h"
#include "contracts/i_seperation.h"
#include "foundation/slot_pool.h"
#include "render/unit_renderer.h"

namespace Ostrel::Platform {
class Node;
class TextLabel;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv {

class MovingBox : public Pooled {
 public:
  static constexpr const char* kPoolName = "MovingBox";
  // One hit point of the box in the horde's grid; hits on it count as hits on the box.
  class HitBox : public IDamageReceiver, public ISeperation {
   public:
    HitBox(MovingBox* owner, const glm::vec3& offset);

    glm::vec3 Pos() override { return pos_; }
    void GetDamage(IDamageCreator* source) override;
    glm::vec3 SPos() const override { return pos_; }
    float Radius() const override { return 1.0f; }
    float SeperationRadius() const override { return 1.0f; }
    bool IsAlive() const override { return isAlive_; }
    Kv::Area* GetArea() const override { return area_; }
    void SetArea(Kv::Area* area) override { area_ = area; }
    IDamageReceiver* AsDamageReceiver() override { return this; }

    void Update(const glm::vec3& mainPos) { pos_ = mainPos + offset; }
    void Reset(MovingBox* newOwner, const glm::vec3& newOffset);
    void Kill() { isAlive_ = false; }

    MovingBox* owner;
    glm::vec3 offset;

   private:
    glm::vec3 pos_{0.0f};
    bool isAlive_ = true;
    Kv::Area* area_ = nullptr;
  };

  // A recycled box set up at position (the constructor of a box). A released box is reused
  // only after the grid has dropped its hit boxes.
  static MovingBox* Create(const glm::vec3& position, int maxHp);
  static void ReclaimAll(std::size_t room = 0);

  void Update(float dt, float anchorZ);
  // One hit; value is ignored and at most one hit per frame counts.
  void GetDamage(int value);
  void UpdateBuffPos();
  // Returns the nodes to their pools (the marker too unless it is in flight), then the box.
  void Destroy();

  bool HasDestroy() const { return hasDestroy_; }

  glm::vec3 pos{0.0f};
  Platform::Node* transform = nullptr;
  int hp = 0;
  Platform::TextLabel* hpTxt = nullptr;
  Platform::Node* hpTF = nullptr;
  Platform::Node* buffTF = nullptr;
  std::vector<HitBox*> hitBoxes;
  int64_t lastDmgFrame = 0;
  UnitRenderer renderer;  // on the body mesh, flash interval 0
  float spdModifier = 1.5f;
  bool isDisappeared = false;

 private:
  void Setup(const glm::vec3& position, int maxHp);
  void ShowHp();

  bool hasDestroy_ = false;
  std::vector<std::unique_ptr<HitBox>> hitBoxStore_;  // reused across the box's lives
};

}  // namespace Ostrel::Kv
