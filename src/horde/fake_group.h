// The background crowd: 17 lines of 30 cheap zombie figures behind the real horde. They cannot
// be hit and take no part in the grid; the crowd follows the back of the horde, each figure sways
// a little, and the front figure of a random line is where a refilled zombie steps out, the
// figures behind it moving up one place.
//
// The figures live in flat arrays, one entry a slot, line after line and each line from its
// front (smallest z) to its back: Slot(line, k). A slot keeps its place relative to the crowd
// (with a random jitter), its sway and its speed; the figure standing in it (its node and its
// world position, which glides after the slot) moves up a slot when the front one steps out.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Ostrel::Platform {
class Node;
}

namespace Ostrel::Kv {

class FakeGroup {
 public:
  static constexpr int Length = 30;  // figures per line
  static constexpr float kLineStep = 1.5f;
  static constexpr float kMaxX = 9.5f;
  static constexpr float kSwayReach = 0.1f;

  // Needs a current scene with a node named "FakeGroup" (the start position) and the pool
  // "EnemyF". The 510 figure nodes stay out for the whole run.
  FakeGroup();
  FakeGroup(const FakeGroup&) = delete;
  FakeGroup& operator=(const FakeGroup&) = delete;

  // wavePosZ: where the back of the real horde is. Sways the figures, glides them towards their
  // slots around the crowd's position and moves their nodes.
  void Update(float dt, float wavePosZ);
  // Where the front figure of a random line stands; that figure moves to the back of its line.
  glm::vec3 GetPos();

  // Where the crowd heads for: w = wavePosZ - 4, pulled further back while lineMinZ < w.
  static float TargetZ(float wavePosZ, float lineMinZ);

  int Lines() const { return static_cast<int>(lineX.size()); }
  int Figures() const { return static_cast<int>(node.size()); }
  static int Slot(int line, int k) { return line * Length + k; }

  glm::vec3 position{0.0f};
  float lineMinZ = 0.0f;  // the lowest front-figure z seen since the start

  std::vector<float> lineX;  // each line's x before jitter
  // Per slot.
  std::vector<glm::vec3> lPos;    // the slot relative to the crowd's position
  std::vector<glm::vec3> offset;  // the slot's jitter, part of lPos
  std::vector<float> originX;     // the sway's centre
  std::vector<float> dir;         // the sway's direction, 1 or -1
  std::vector<float> spd;
  // Per slot, the figure standing in it.
  std::vector<Platform::Node*> node;
  std::vector<glm::vec3> wPos;

 private:
  // Gives the slot a new jitter; its sway centre stays.
  void Reset(int slot);
  void CalcOffset(int slot);
  // The line's front figure's position; its node moves to the back slot, one unit behind the
  // figure that stood there, and every other figure moves up one slot.
  glm::vec3 TakeFront(int line);
};

}  // namespace Ostrel::Kv
