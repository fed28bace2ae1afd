// The UI of the current scene as JSON, for end-to-end tests that check what the player would
// see: every node inside a canvas, in hierarchy order, with its path, whether it shows (active
// in the hierarchy), where it is drawn (rect: x, y, width, height in canvas units, origin
// bottom-left; nodes with a UiBox) and what its widgets hold: interactable (Button,
// Slider), text (Text), fill (Image fill amount), value (Slider). Hidden nodes are listed too,
// so a test can tell a closed popup from a missing one. The scene's index and the time scale
// come first.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Ostrel::Platform {
class Scene;
}

namespace Ostrel::Kv::App {

// {"sceneIndex": 0, "timeScale": 1, "nodes": [{"path": ..., ...}, ...]}
nlohmann::ordered_json DumpUi(const Platform::Scene& scene, int sceneIndex);

// Writes DumpUi to path; throws std::runtime_error naming the file when it cannot be written.
void WriteUiDump(const Platform::Scene& scene, int sceneIndex, const std::string& path);

}  // namespace Ostrel::Kv::App
