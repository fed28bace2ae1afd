// What a scene file says about how things should look, so the picture checks look for what the
// game is actually configured with: colour fields (gate colours) and the ink and size of text
// labels, found by the same node paths the UI dump uses.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "pictures/picture.h"

namespace Ostrel::Kv::Pictures {

struct TextStyle {
  Rgb colour;             // 0..255
  float fontSize = 0.0f;  // canvas units
};

class SceneFile {
 public:
  // Throws std::runtime_error naming the file when it is not JSON.
  static SceneFile Load(const std::string& path);

  // The first colour field (3 or 4 numbers in 0..1) with that name, anywhere in the scene.
  // Throws std::runtime_error naming the file and the field when there is none.
  Rgb Colour(const std::string& field) const;
  // The Text component of the node at path ("HUD/Distance"); none when there is no such node or
  // it has no text.
  std::optional<TextStyle> TextOf(const std::string& nodePath) const;

 private:
  SceneFile(std::string path, nlohmann::json scene)
      : path_(std::move(path)), scene_(std::move(scene)) {}

  std::string path_;
  nlohmann::json scene_;
};

}  // namespace Ostrel::Kv::Pictures
