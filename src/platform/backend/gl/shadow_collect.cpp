// ShadowPass::Collect, the part of the shadow pass without GL: the WASI build, which has no GL,
// compiles it for the world dump.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/backend/gl/shadow_pass.h"
#include "platform/core/ask_memory.h"
#include "platform/core/libm.h"
#include "platform/core/node.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"

namespace Ostrel::Platform {

void ShadowPass::Collect(const FrameObjects& objects, std::vector<ShadowInstance>& out) {
  out.clear();
  // The casters, their nodes, bodies and units lie all over the heap: each is asked for a few
  // steps before it is read (see ask_memory.h).
  constexpr std::size_t kAhead = 8;
  const std::size_t count = objects.shadowCasters.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      Memory::AskFor(objects.shadowCasters[i + kAhead], sizeof(ShadowCaster));
      if (const Renderer* body = objects.shadowBodies[i + kAhead]) Memory::AskFor(body);
    }
    if (i + kAhead / 2 < count)
      objects.shadowCasters[i + kAhead / 2]->GetNode()->AskForFrameReads();
    if (i + kAhead / 4 < count)
      objects.shadowCasters[i + kAhead / 4]->GetNode()->AskForParentFrameReads();
    const ShadowCaster* caster = objects.shadowCasters[i];
    const Node& node = *caster->GetNode();
    if (const Renderer* body = objects.shadowBodies[i]; body && !body->IsVisible()) continue;
    const glm::vec3 at = objects.poses.Position(node);
    const float off = at.y >= 0.0f ? at.y / kFadeHeight : -at.y / kSinkDepth;
    const float nearGround = 1.0f - std::clamp(off, 0.0f, 1.0f);
    const float opacity = caster->Opacity() * nearGround;
    if (opacity <= 0.0f) continue;
    const glm::vec3 scale = objects.poses.LossyScale(node);
    const glm::vec2 half = 0.5f * caster->Size() * glm::vec2(std::abs(scale.x), std::abs(scale.z)) *
                           (0.6f + 0.4f * nearGround);
    const glm::vec3 forward = objects.poses.Forward(node);
    const float flat = Libm::Hypot(forward.x, forward.z);
    const glm::vec2 heading =
        flat > 1e-5f ? glm::vec2(forward.z, forward.x) / flat : glm::vec2(1.0f, 0.0f);
    out.push_back({{at.x, kLift, at.z, opacity}, {half.x, half.y, heading.x, heading.y}});
  }
}

}  // namespace Ostrel::Platform
