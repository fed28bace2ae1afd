#include "platform/render/world_batch.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/render/mesh_names.h"

namespace Ostrel::Platform {
void WorldBatch::SetBakedClip(const std::string& mesh, const BakedClipTiming& timing, int firstRow,
                              const std::string& drawnAs) {
  clips_.insert_or_assign(mesh, BakedDraw{timing, firstRow, drawnAs.empty() ? mesh : drawnAs});
  IndexClips();
}

void WorldBatch::RemoveBakedClip(const std::string& mesh) {
  clips_.erase(mesh);
  IndexClips();
}

void WorldBatch::IndexClips() {
  clipOfMesh_.clear();
  for (const auto& [mesh, clip] : clips_) {
    const auto id = static_cast<std::size_t>(MeshNames::IdOf(mesh));
    if (id >= clipOfMesh_.size()) clipOfMesh_.resize(id + 1, nullptr);
    clipOfMesh_[id] = &clip;
  }
}

void WorldBatch::SetPooledMeshes(const std::map<std::string, PooledSpan>& spans) {
  pooledOfMesh_.clear();
  for (const auto& [mesh, span] : spans) {
    const auto id = static_cast<std::size_t>(MeshNames::IdOf(mesh));
    if (id >= pooledOfMesh_.size()) pooledOfMesh_.resize(id + 1);
    pooledOfMesh_[id] = span;
  }
}

const PosedMesh* WorldBatch::PoseOf(const Renderer* r) const {
  // Posed bodies are few (a boss or two), so a scan beats a lookup per renderer.
  for (const auto& [renderer, pose] : posed_)
    if (renderer == r) return pose;
  return nullptr;
}

void WorldBatch::Collect(const FrameObjects& objects) {
  entries_.clear();
  instances_.clear();
  groups_.clear();
  posed_.clear();
  for (const PosedMesh* pose : objects.posed)
    if (!pose->Vertices().empty())
      if (const auto* r = pose->GetNode()->GetComponent<Renderer>()) posed_.emplace_back(r, pose);
  for (const Renderer* r : objects.renderers) {
    if (!r->IsVisible() || r->Mesh().empty()) continue;
    Entry& e = entries_.emplace_back(Entry{r, &r->Mesh(), nullptr, nullptr, {}});
    if (!posed_.empty()) e.pose = PoseOf(r);
    if (e.pose) continue;
    const auto id = static_cast<std::size_t>(r->MeshId());
    if (id < clipOfMesh_.size() && clipOfMesh_[id]) {
      e.clip = clipOfMesh_[id];
      e.mesh = &e.clip->drawnAs;
    } else if (id < pooledOfMesh_.size()) {
      e.pooled = pooledOfMesh_[id];
    }
  }
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    const Material* ma = a.renderer->SharedMaterial();
    const Material* mb = b.renderer->SharedMaterial();
    if (ma != mb) return std::less<const Material*>()(ma, mb);
    // A material's pooled meshes draw together, after its other meshes.
    const bool pa = a.pooled.count > 0;
    const bool pb = b.pooled.count > 0;
    if (pa != pb) return pb;
    // Most entries share the clip's mesh name: the same string, so no characters to compare.
    if (a.mesh != b.mesh && *a.mesh != *b.mesh) return *a.mesh < *b.mesh;
    // Posed bodies after the batched ones, in hierarchy order among them.
    return !a.pose && b.pose;
  });
  const double clockNow = AnimationTime::Now();
  for (const Entry& e : entries_) {
    const Renderer* r = e.renderer;
    const Material* material = r->SharedMaterial();
    const bool pooled = e.pooled.count > 0;
    const DrawGroup* last = groups_.empty() ? nullptr : &groups_.back();
    const bool joins = last && last->material == material &&
                       (pooled ? last->pooledVertices > 0
                               : last->pooledVertices == 0 && !e.pose && !last->posed &&
                                     (last->mesh == e.mesh || *last->mesh == *e.mesh));
    if (!joins)
      groups_.push_back({e.mesh, material, instances_.size(), 0, e.clip != nullptr, e.pose});
    if (pooled)
      groups_.back().pooledVertices = std::max(groups_.back().pooledVertices, e.pooled.count);
    ++groups_.back().count;
    const Color c = r->GetColor(colorId_);
    const glm::mat4 model = objects.poses.Matrix(*r->GetNode());
    glm::vec4 params(r->GetFloat(hitId_), 0.0f, 0.0f, 0.0f);
    if (e.clip) {
      const float at = r->Clock().running ? r->Clock().At(clockNow) : r->GetFloat(clockId_);
      const BakedRows rows = SelectBakedRows(at, e.clip->timing);
      params = {params.x, static_cast<float>(e.clip->firstRow + rows.row0),
                static_cast<float>(e.clip->firstRow + rows.row1), rows.blend};
    } else if (pooled) {
      params = {params.x, static_cast<float>(e.pooled.first), static_cast<float>(e.pooled.count),
                0.0f};
    }
    instances_.push_back({model, glm::vec4(c.r, c.g, c.b, c.a), params});
  }
}

}  // namespace Ostrel::Platform
