#include "platform/render/world_batch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/ask_memory.h"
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

namespace {

// A table by mesh id (MeshNames) of what each named mesh maps to, value-initialised where no
// mesh of that id is named: a renderer finds its entry without hashing its mesh's name.
template <class ByName, class Value>
void IndexByMeshId(const ByName& byName, std::vector<Value>& byId, auto valueOf) {
  byId.clear();
  for (const auto& named : byName) {
    const auto id = static_cast<std::size_t>(MeshNames::IdOf(named.first));
    if (id >= byId.size()) byId.resize(id + 1);
    byId[id] = valueOf(named.second);
  }
}

}  // namespace

void WorldBatch::IndexClips() {
  IndexByMeshId(clips_, clipOfMesh_, [](const BakedDraw& clip) { return &clip; });
}

void WorldBatch::SetPooledMeshes(const std::map<std::string, PooledSpan>& spans) {
  IndexByMeshId(spans, pooledOfMesh_, [](const PooledSpan& span) { return span; });
}

const PosedMesh* WorldBatch::PoseOf(const Renderer* r) const {
  // Posed bodies are few (a boss or two), so a scan beats a lookup per renderer.
  for (const auto& [renderer, pose] : posed_)
    if (renderer == r) return pose;
  return nullptr;
}

bool WorldBatch::DrawsBefore(const Entry& a, const Entry& b) {
  if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
  const bool pa = a.pooled.count > 0;
  const bool pb = b.pooled.count > 0;
  if (pa != pb) return pb;
  // Most entries share the clip's mesh name: the same string, so no characters to compare.
  if (a.mesh != b.mesh && *a.mesh != *b.mesh) return *a.mesh < *b.mesh;
  return !a.pose && b.pose;
}

void WorldBatch::OrderEntries() {
  // A stable sort by runs: a frame has thousands of entries but only a handful of runs, and
  // an entry mostly joins the run of the one before it.
  runs_.clear();
  runOf_.clear();
  std::size_t last = 0;
  for (const Entry& e : entries_) {
    const auto same = [&](const Run& run) {
      const Entry& f = *run.first;
      // The common case, the same material and mesh name as the run's: no comparisons.
      if (f.material == e.material && f.mesh == e.mesh &&
          (f.pooled.count > 0) == (e.pooled.count > 0))
        return !f.pose == !e.pose;
      return !DrawsBefore(e, f) && !DrawsBefore(f, e);
    };
    if (runs_.empty() || !same(runs_[last])) {
      last = 0;
      while (last < runs_.size() && !same(runs_[last])) ++last;
      if (last == runs_.size()) runs_.push_back({&e, 0, 0});
    }
    ++runs_[last].count;
    runOf_.push_back(last);
  }
  runOrder_.resize(runs_.size());
  for (std::size_t i = 0; i < runs_.size(); ++i) runOrder_[i] = i;
  std::sort(runOrder_.begin(), runOrder_.end(), [this](std::size_t a, std::size_t b) {
    return DrawsBefore(*runs_[a].first, *runs_[b].first);
  });
  std::size_t at = 0;
  for (const std::size_t run : runOrder_) {
    runs_[run].next = at;
    at += runs_[run].count;
  }
  ordered_.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) ordered_[runs_[runOf_[i]].next++] = entries_[i];
  std::swap(entries_, ordered_);
}

void WorldBatch::Collect(const FrameObjects& objects) {
  entries_.clear();
  instances_.clear();
  groups_.clear();
  posed_.clear();
  for (const PosedMesh* pose : objects.posed)
    if (!pose->Vertices().empty())
      if (const auto* r = pose->GetNode()->GetComponent<Renderer>()) posed_.emplace_back(r, pose);
  // The renderers, their nodes and the units they stand on lie all over the heap: each is asked
  // for a few steps before it is read (see ask_memory.h).
  constexpr std::size_t kAhead = 8;
  const std::vector<Renderer*>& renderers = objects.renderers;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i + kAhead < renderers.size()) Memory::AskFor(renderers[i + kAhead], sizeof(Renderer));
    const Renderer* r = renderers[i];
    if (!r->IsVisible() || r->Mesh().empty()) continue;
    Entry& e =
        entries_.emplace_back(Entry{r, r->SharedMaterial(), &r->Mesh(), nullptr, nullptr, {}});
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
  OrderEntries();
  const double clockNow = AnimationTime::Now();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i + kAhead < entries_.size()) entries_[i + kAhead].renderer->GetNode()->AskForFrameReads();
    if (i + kAhead / 2 < entries_.size())
      entries_[i + kAhead / 2].renderer->GetNode()->AskForParentFrameReads();
    const Entry& e = entries_[i];
    const Renderer* r = e.renderer;
    const Material* material = e.material;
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
