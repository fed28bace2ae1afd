// The game's rigged, animated characters, built in code: low-poly flat-shaded bodies on small
// skeletons with their clips. Soldier: "Run" (loop), "Fire" (loop), "Death". Zombie: "Walk"
// (loop), "Attack" (loop), "DeathA" (collapse, >= 1.8 s), "DeathB" (thrown, >= 1.4 s). Boss:
// "Walk" (loop), "Attack" (loop), "Death". Figure: "Sway" (loop). Bodies stand on y = 0 facing
// +z. The renderer's meshes of these bodies are the bind pose of `mesh`, vertex for vertex.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/rig/clip.h"
#include "content/rig/skeleton.h"
#include "content/rig/skinned_mesh.h"
#include "platform/render/mesh_data.h"

namespace Ostrel::Kv::Rig {

struct RiggedModel {
  std::string name;
  Skeleton skeleton;
  SkinnedMesh mesh;
  std::vector<Clip> clips;

  // The clip with this name, nullptr when there is none.
  const Clip* FindClip(std::string_view clipName) const;
};

// The tip of the soldier's rifle in its bind pose, model space: where its shots start.
inline constexpr glm::vec3 kSoldierMuzzle{0.16f, 1.27f, 0.88f};

RiggedModel BuildSoldier();
RiggedModel BuildZombie();
RiggedModel BuildBoss();
RiggedModel BuildFigure();

// Every model, in the order Soldier, Zombie, Boss, Figure.
std::vector<RiggedModel> BuildRiggedModels();
// The model of that name from one set built on first use and kept for the process (the art
// never changes), nullptr when there is none.
const RiggedModel* FindRiggedModel(std::string_view name);

// The bind-pose mesh as the renderer takes it: same vertices in the same order.
Platform::MeshData BindPoseMeshData(const RiggedModel& model);

}  // namespace Ostrel::Kv::Rig
