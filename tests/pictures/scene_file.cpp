/*
 * Reads a scene's JSON once and answers two kinds of question from it: a colour by field name,
 * searched through the whole tree, and a label's style by node path, walked one name at a time.
 * Load is the gate that guarantees a "nodes" key, which TextOf then reads without checking. Both
 * lookups turn colours into 0..255 through AsColour.
 */
#include "pictures/scene_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace Ostrel::Kv::Pictures {
namespace {

constexpr float kDefaultFontSize = 40.0f;  // a Text without a fontSize field gets the engine's

// Depth-first search: an object's own key wins over the same key deeper inside it, and the first
// hit ends the search. The result points into j, so it lives only as long as j does.
const nlohmann::json* FindField(const nlohmann::json& j, const std::string& field) {
  if (j.is_object()) {
    if (const auto it = j.find(field); it != j.end()) return &*it;
    for (const auto& [key, value] : j.items())
      if (const nlohmann::json* found = FindField(value, field)) return found;
  } else if (j.is_array()) {
    for (const auto& value : j)
      if (const nlohmann::json* found = FindField(value, field)) return found;
  }
  return nullptr;
}

// Scales 0..1 channels to 0..255 without clamping, so 0.2 becomes 51; a fourth number (alpha) is
// accepted but dropped.
std::optional<Rgb> AsColour(const nlohmann::json& v) {
  const bool isColour =
      v.is_array() && (v.size() == 3 || v.size() == 4) &&
      std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); });
  if (!isColour) return std::nullopt;
  return Rgb{v[0].get<float>() * 255.0f, v[1].get<float>() * 255.0f, v[2].get<float>() * 255.0f};
}

}  // namespace

SceneFile SceneFile::Load(const std::string& path) {
  std::ifstream in(path);
  // With exceptions off, bad JSON comes back as a discarded value, so it ends in the same error,
  // naming the file, as a scene without "nodes".
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  if (!in || scene.is_discarded() || !scene.contains("nodes"))
    throw std::runtime_error(path + ": cannot read the scene");
  return SceneFile(path, std::move(scene));
}

Rgb SceneFile::Colour(const std::string& field) const {
  const nlohmann::json* value = FindField(scene_, field);
  if (!value) throw std::runtime_error(path_ + ": no field '" + field + "'");
  if (const auto colour = AsColour(*value)) return *colour;
  throw std::runtime_error(path_ + ": field '" + field + "' is not a colour: " + value->dump());
}

std::optional<TextStyle> SceneFile::TextOf(const std::string& nodePath) const {
  const nlohmann::json* nodes = &scene_["nodes"];
  const nlohmann::json* node = nullptr;
  std::string_view rest = nodePath;
  while (!rest.empty()) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    // The last name has no slash after it, so skipping name.size() + 1 would run past the end; the
    // min stops at the end.
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    const auto it = std::find_if(nodes->begin(), nodes->end(),
                                 [name](const auto& n) { return n.value("name", "") == name; });
    if (it == nodes->end()) return std::nullopt;
    node = &*it;
    // A leaf can only be the end of the path. Leaving here also keeps the const lookup of
    // "children" below from reading a missing key, which is undefined.
    if (!node->contains("children")) {
      if (!rest.empty()) return std::nullopt;
      break;
    }
    nodes = &(*node)["children"];
  }
  // An empty path never enters the loop, so node is still null here.
  if (!node || !node->contains("components")) return std::nullopt;
  for (const auto& c : (*node)["components"]) {
    if (c.value("type", "") != "Text") continue;
    TextStyle style;
    // White stands in both for a missing colour and for one AsColour cannot read.
    style.colour = AsColour(c.value("color", nlohmann::json::array({1, 1, 1, 1})))
                       .value_or(Rgb{255.0f, 255.0f, 255.0f});
    style.fontSize = c.value("fontSize", kDefaultFontSize);
    return style;
  }
  return std::nullopt;
}

}  // namespace Ostrel::Kv::Pictures
