// The world of the current scene as JSON, for tests and bug reports: what lives in the run and
// what the renderer is handed for it. Drawing is collected the way the window collects it, but
// without a GPU, so headless runs can check that what lives is what is drawn.
//
//   {"frame": N,
//    "live": {"zombies", "zombiesInView", "bosses", "soldiers", "background", "gates", "boxes",
//             "mines"},
//    "drawn": {mesh name: instances, ...}, "shadows": N,
//    "camera": {"position": [x, y, z], "clampViewportX": [left, right], "viewZ": [near, far]},
//    "road": {"min": z, "max": z},
//    "squad": {"position": [x, y, z], "count": N}}
//
// "clampViewportX" is where the steering clamp's two edges (the squad centre's extremes at its
// current formation width) land across the view at the squad's depth; "viewZ" is the z range of
// the ground the camera sees; "road" the contiguous z range the road surface covers around it.
// Without a run (home scene) "live" and "squad" are left out.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace Ostrel::Platform {
class Camera;
class Scene;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv::App {

nlohmann::ordered_json DumpWorld(const Platform::Scene& scene, int64_t frame);

// The z range of ground (y = 0) inside the camera's view, cut at its far plane.
glm::vec2 GroundViewZ(const Platform::Camera& camera);

// Writes DumpWorld to path; throws std::runtime_error naming the file when it cannot be written.
void WriteWorldDump(const Platform::Scene& scene, int64_t frame, const std::string& path);

}  // namespace Ostrel::Kv::App
