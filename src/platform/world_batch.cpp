/*
 * Turns a scene's renderers into a flat instance array and a list of groups, each naming a range
 * of that array. Collect filters the renderers, sorts them by material and mesh, then walks them
 * once; that walk yields one group per pair only because the sort made equal pairs adjacent.
 * Groups point at the renderers' own mesh strings, so they must not be used after those renderers
 * are gone.
 */
#include "platform/world_batch.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/node.h"
#include "platform/particle_system.h"

namespace Ostrel::Platform {
namespace {

// An effect's mesh swells quickly, then shrinks away over the rest of its run.
float EffectScale(const ParticleSystem& effect) {
  // A zero or negative duration counts as 1 s, which keeps the division below defined.
  const float duration = effect.Duration() > 0.0f ? effect.Duration() : 1.0f;
  const float t = std::clamp(effect.PlaybackTime() / duration, 0.0f, 1.0f);
  constexpr float kSwell = 0.2f;
  // Both branches meet at 1.0 when t is 0.2; the scale starts at 0.4 and ends at 0.25. For a 2 s
  // effect at 1.2 s, t is 0.6 and the scale 1 - 0.75 * 0.5 = 0.625.
  if (t < kSwell) return 0.4f + 0.6f * t / kSwell;
  return 1.0f - 0.75f * (t - kSwell) / (1.0f - kSwell);
}

}  // namespace

void WorldBatch::Collect(const Scene& scene) {
  renderers_.clear();
  instances_.clear();
  groups_.clear();
  scene.FindObjectsOfType<Renderer>(renderers_);
  // An effect whose mesh stands for its particles shows only while it plays.
  std::erase_if(renderers_, [](const Renderer* r) {
    if (!r->IsVisible() || r->Mesh().empty()) return true;
    const auto* effect = r->GetNode()->GetComponent<ParticleSystem>();
    return effect && !effect->IsPlaying();
  });
  std::stable_sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
    // std::less orders unrelated pointers consistently, which a bare < does not promise and the
    // sort needs.
    if (a->SharedMaterial() != b->SharedMaterial())
      return std::less<const Material*>()(a->SharedMaterial(), b->SharedMaterial());
    return a->Mesh() < b->Mesh();
  });
  for (const Renderer* r : renderers_) {
    if (groups_.empty() || *groups_.back().mesh != r->Mesh() ||
        groups_.back().material != r->SharedMaterial())
      groups_.push_back({&r->Mesh(), r->SharedMaterial(), instances_.size(), 0});
    ++groups_.back().count;
    const Color c = r->GetColor("_Color");
    glm::mat4 model = r->GetNode()->LocalToWorldMatrix();
    if (const auto* effect = r->GetNode()->GetComponent<ParticleSystem>())
      model = glm::scale(model, glm::vec3(EffectScale(*effect)));
    instances_.push_back({model, glm::vec4(c.r, c.g, c.b, c.a),
                          glm::vec4(r->GetFloat("_Hit"), r->GetFloat("_DT"), 0.0f, 0.0f)});
  }
}

}  // namespace Ostrel::Platform
