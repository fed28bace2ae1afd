// Reads a scene file (JSON) into a Scene:
//   { "nodes": [ { "name": "Pools", "active": true, "position": [x, y, z], "rotation": [ex, ey,
//   ez],
//                  "scale": [x, y, z], "components": [ { "type": "PoolManager", ...fields } ],
//                  "children": [ ... ] } ] }
// References between nodes are paths from the scene root. Any problem throws SceneError naming
// the file, the node path and the field; nothing is defaulted silently.
#pragma once

#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

// Builds the scene without waking it; call Scene::Activate() to run OnCreate / OnActivate.
std::unique_ptr<Scene> LoadSceneFile(const std::string& path);
std::unique_ptr<Scene> LoadSceneJson(const std::string& text, const std::string& fileName);

}  // namespace Ostrel::Platform
