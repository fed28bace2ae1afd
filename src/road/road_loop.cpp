/*
 * Keeps the road under the view by moving whole pieces from the +z end to the -z end, checked at
 * start and on every update.
 */
#include "road/road_loop.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Kv {

void RoadLoop::Start() {
  Recycle();
}

void RoadLoop::Update() {
  Recycle();
}

// Pieces 100 long centred at z 0 and -100 cover -150 to 50. With no children the result is
// inverted, its x above its y.
glm::vec2 RoadLoop::Covered() const {
  const Platform::Node* road = GetNode();
  glm::vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (int i = 0; i < road->ChildCount(); ++i) {
    const float z = road->GetChild(i)->Position().z;
    range.x = std::min(range.x, z - 0.5f * pieceLength);
    range.y = std::max(range.y, z + 0.5f * pieceLength);
  }
  return range;
}

void RoadLoop::Recycle() {
  Platform::Node* road = GetNode();
  // A length of 0 or less would never push the -z end forward, so the loop below would not finish.
  if (road->ChildCount() < 2 || pieceLength <= 0.0f) return;
  const float needed = viewTF->Position().z - behind;
  // A long jump (a scene placed far down the road) moves several pieces in one frame.
  while (Covered().x > needed) {
    Platform::Node* farthest = road->GetChild(0);
    for (int i = 1; i < road->ChildCount(); ++i)
      if (road->GetChild(i)->Position().z > farthest->Position().z) farthest = road->GetChild(i);
    glm::vec3 at = farthest->Position();
    // Centres the piece half a length past the end: an end at -150 puts it at -200, and the new
    // end is -250.
    at.z = Covered().x - 0.5f * pieceLength;
    farthest->SetPosition(at);
  }
}

void RoadLoop::Describe(Platform::FieldList<RoadLoop>& f) {
  f.Required("viewTF", &RoadLoop::viewTF)
      .Field("pieceLength", &RoadLoop::pieceLength)
      .Field("behind", &RoadLoop::behind);
}

}  // namespace Ostrel::Kv
