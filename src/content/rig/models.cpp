/*
 * Gathers the four built characters into one list and finds models and clips by name with a linear
 * scan, so the first match wins. Lookups return pointers into the vectors that own the entries.
 */
#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {

const Clip* RiggedModel::FindClip(std::string_view clipName) const {
  for (const Clip& clip : clips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

std::vector<RiggedModel> BuildRiggedModels() {
  std::vector<RiggedModel> models;
  models.push_back(BuildSoldier());
  models.push_back(BuildZombie());
  models.push_back(BuildBoss());
  models.push_back(BuildFigure());
  return models;
}

const RiggedModel* FindRiggedModel(std::string_view name) {
  // Initialised once, on the first call, even with several threads calling; it is const, so
  // returned pointers stay valid between calls.
  static const std::vector<RiggedModel> models = BuildRiggedModels();
  for (const RiggedModel& m : models)
    if (m.name == name) return &m;
  return nullptr;
}

Platform::MeshData BindPoseMeshData(const RiggedModel& model) {
  Platform::MeshData out;
  out.vertices.reserve(model.mesh.vertices.size());
  for (const SkinnedVertex& v : model.mesh.vertices)
    out.vertices.push_back(Platform::MeshVertex{v.position, v.normal, v.color});
  out.indices = model.mesh.indices;
  return out;
}

}  // namespace Ostrel::Kv::Rig
