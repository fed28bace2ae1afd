// The game's 3D shapes, built in code from boxes, cylinders and balls: soldiers, zombies, the
// boss, projectiles, effects, gates, walls, turrets and the road. Each is named as scene files
// name them; sizes fit the scale the scene gives the node (a unit bullet scaled down, a 1.5 unit
// high wall block, a soldier about 1.8 units tall standing on y = 0 and facing +z).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/mesh_data.h"

namespace Ostrel::Kv::Meshes {

using NamedMesh = std::pair<std::string, Platform::MeshData>;

// Every mesh, built fresh.
std::vector<NamedMesh> Build();

}  // namespace Ostrel::Kv::Meshes
