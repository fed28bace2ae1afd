// Gathers the visible mesh renderers of a scene into instance data grouped by mesh and
// material, so each group becomes one instanced draw call. Within a group objects keep their
// hierarchy order, which keeps the picture stable from frame to frame. Meshes that play a
// baked clip get the clip's rows for each object's "_DT"; meshes of one body whose clips are
// stacked in one texture draw as one mesh, in one group. A body posed by code (PosedMesh) gets
// a group of its own, since its vertices are its own. The other meshes that are in the mesh
// pool draw in one group per material whatever their shapes, after that material's other
// groups, each instance naming its mesh's vertices in the pool.
#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/baked_animation.h"
#include "platform/render/frame_objects.h"
#include "platform/render/material.h"
#include "platform/render/mesh_pool.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/renderer.h"

namespace Ostrel::Platform {

// What the unit shader reads per instance; laid out as its vertex attributes expect.
struct InstanceData {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};  // the "_Color" the object shows
  // x: "_Hit" flash; for a baked clip y, z: the two rows shown, w: the blend from y to z; for a
  // pooled mesh y, z: its first vertex in the pool and its vertex count.
  glm::vec4 params{0.0f};
};

struct DrawGroup {
  // The mesh drawn: for a stacked body, its first mesh; for pooled meshes, the first of them.
  const std::string* mesh = nullptr;
  const Material* material = nullptr;
  std::size_t first = 0;  // into the instance array
  std::size_t count = 0;
  bool baked = false;                // the mesh plays a baked clip
  const PosedMesh* posed = nullptr;  // the one object's own vertices, or null
  int pooledVertices = 0;            // for pooled meshes, the largest one's vertex count, else 0
};

class WorldBatch {
 public:
  // The clip a mesh plays from its objects' "_DT" clocks, from texture row firstRow on, drawn
  // with the vertices of drawnAs (the mesh itself when empty); a second call replaces it.
  void SetBakedClip(const std::string& mesh, const BakedClipTiming& timing, int firstRow = 0,
                    const std::string& drawnAs = {});
  void RemoveBakedClip(const std::string& mesh);
  // The meshes in the pool and where; replaces the earlier set.
  void SetPooledMeshes(const std::map<std::string, PooledSpan>& spans);

  void Collect(const FrameObjects& objects);
  const std::vector<InstanceData>& Instances() const { return instances_; }
  const std::vector<DrawGroup>& Groups() const { return groups_; }

 private:
  struct BakedDraw {
    BakedClipTiming timing;
    int firstRow = 0;
    std::string drawnAs;
  };
  // One visible renderer and what decides its group.
  struct Entry {
    const Renderer* renderer = nullptr;
    const Material* material = nullptr;
    const std::string* mesh = nullptr;  // the mesh it is drawn as
    const BakedDraw* clip = nullptr;
    const PosedMesh* pose = nullptr;
    PooledSpan pooled;
  };
  // Entries the drawing order does not tell apart (neither draws before the other).
  struct Run {
    const Entry* first = nullptr;  // stands for all of them
    std::size_t count = 0;
    std::size_t next = 0;  // where its next entry goes in the drawing order
  };

  // The drawing order of two entries: by material, a material's pooled meshes after its other
  // meshes, by mesh, posed bodies after the batched ones.
  static bool DrawsBefore(const Entry& a, const Entry& b);
  // Orders the entries by DrawsBefore, those that draw in one run kept in hierarchy order.
  void OrderEntries();
  const PosedMesh* PoseOf(const Renderer* r) const;
  void IndexClips();

  // The overrides read per object, looked up by name once.
  const int colorId_ = PropertyId("_Color");
  const int hitId_ = PropertyId("_Hit");
  const int clockId_ = PropertyId("_DT");
  std::unordered_map<std::string, BakedDraw> clips_;
  // clips_ by the mesh's id (Renderer::MeshId), null for a mesh without a clip: a renderer's
  // clip is found without hashing its mesh name every frame.
  std::vector<const BakedDraw*> clipOfMesh_;
  // The pooled meshes by mesh id, count 0 for one that is not pooled.
  std::vector<PooledSpan> pooledOfMesh_;
  std::vector<Entry> entries_;
  std::vector<Entry> ordered_;
  std::vector<Run> runs_;
  std::vector<std::size_t> runOf_;  // per entry, its run
  std::vector<std::size_t> runOrder_;
  std::vector<std::pair<const Renderer*, const PosedMesh*>> posed_;
  std::vector<InstanceData> instances_;
  std::vector<DrawGroup> groups_;
};

}  // namespace Ostrel::Platform
