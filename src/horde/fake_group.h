// The background crowd: 17 lines of 30 cheap zombie figures behind the real horde. They cannot
// be hit and take no part in the grid; the crowd follows the back of the horde, each figure sways
// a little, and the front figure of a random line is where a refilled zombie steps out, the
// figures behind it moving up one place.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Ostrel::Kv {

class FakeGroup {
 public:
  class Line;
  class Unit;

  static constexpr float Length = 30.0f;  // figures per line
  static constexpr float kLineStep = 1.5f;

  // Needs a current scene with a node named "FakeGroup" (the start position) and the pool
  // "EnemyF". The 510 figure nodes stay out for the whole run.
  FakeGroup();
  ~FakeGroup();
  FakeGroup(const FakeGroup&) = delete;
  FakeGroup& operator=(const FakeGroup&) = delete;

  // wavePosZ: where the back of the real horde is.
  void Update(float dt, float wavePosZ);
  // Where the front figure of a random line stands; that figure moves to the back of its line.
  glm::vec3 GetPos();

  // Where the crowd heads for: w = wavePosZ - 4, pulled further back while lineMinZ < w.
  static float TargetZ(float wavePosZ, float lineMinZ);

  std::vector<Line> lines;
  glm::vec3 position{0.0f};
  float lineMinZ = 0.0f;
};

}  // namespace Ostrel::Kv
