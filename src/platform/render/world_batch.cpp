#include "platform/render/world_batch.h"

#include <algorithm>

#include "platform/core/node.h"

namespace Ostrel::Platform {
void WorldBatch::SetBakedClip(const std::string& mesh, const BakedClipTiming& timing) {
  clips_.insert_or_assign(mesh, timing);
}

const PosedMesh* WorldBatch::PoseOf(const Renderer* r) const {
  // Posed bodies are few (a boss or two), so a scan beats a lookup per renderer.
  for (const auto& [renderer, pose] : posed_)
    if (renderer == r) return pose;
  return nullptr;
}

void WorldBatch::Collect(const FrameObjects& objects) {
  renderers_.clear();
  instances_.clear();
  groups_.clear();
  posed_.clear();
  for (const PosedMesh* pose : objects.posed)
    if (!pose->Vertices().empty())
      if (const auto* r = pose->GetNode()->GetComponent<Renderer>()) posed_.emplace_back(r, pose);
  for (Renderer* r : objects.renderers)
    if (r->IsVisible() && !r->Mesh().empty()) renderers_.push_back(r);
  std::stable_sort(
      renderers_.begin(), renderers_.end(), [this](const Renderer* a, const Renderer* b) {
        if (a->SharedMaterial() != b->SharedMaterial())
          return std::less<const Material*>()(a->SharedMaterial(), b->SharedMaterial());
        if (a->Mesh() != b->Mesh()) return a->Mesh() < b->Mesh();
        // Posed bodies after the batched ones, in hierarchy order among them.
        return !posed_.empty() && !PoseOf(a) && PoseOf(b);
      });
  const BakedClipTiming* clip = nullptr;
  const double clockNow = AnimationTime::Now();
  for (const Renderer* r : renderers_) {
    const PosedMesh* pose = posed_.empty() ? nullptr : PoseOf(r);
    if (groups_.empty() || *groups_.back().mesh != r->Mesh() ||
        groups_.back().material != r->SharedMaterial() || groups_.back().posed != pose || pose) {
      const auto found = pose ? clips_.end() : clips_.find(r->Mesh());
      clip = found == clips_.end() ? nullptr : &found->second;
      groups_.push_back(
          {&r->Mesh(), r->SharedMaterial(), instances_.size(), 0, clip != nullptr, pose});
    }
    ++groups_.back().count;
    const Color c = r->GetColor(colorId_);
    const glm::mat4 model = r->GetNode()->LocalToWorldMatrix();
    glm::vec4 params(r->GetFloat(hitId_), 0.0f, 0.0f, 0.0f);
    if (clip) {
      const float at = r->Clock().running ? r->Clock().At(clockNow) : r->GetFloat(clockId_);
      const BakedRows rows = SelectBakedRows(at, *clip);
      params = {params.x, static_cast<float>(rows.row0), static_cast<float>(rows.row1), rows.blend};
    }
    instances_.push_back({model, glm::vec4(c.r, c.g, c.b, c.a), params});
  }
}

}  // namespace Ostrel::Platform
