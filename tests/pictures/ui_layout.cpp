/*
 * Loads a UI dump into a list of nodes and turns their canvas rects into pixel boxes on a picture.
 * BoxOf takes its scale from ScaleOf, which uses Find to look up the canvas root named by the
 * first part of the node's path. A layout therefore needs the root node in its list, with a rect,
 * before any box can be computed.
 */
#include "pictures/ui_layout.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Ostrel::Kv::Pictures {

UiLayout UiLayout::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open the UI dump");
  const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  if (dump.is_discarded() || !dump.contains("nodes") || !dump["nodes"].is_array())
    throw std::runtime_error(path + ": not a UI dump (no \"nodes\" list)");
  std::vector<UiNode> nodes;
  // Absent fields are left as unset optionals, so a node without a rect still loads and only fails
  // once BoxOf is asked for it.
  for (const auto& n : dump["nodes"]) {
    UiNode node;
    node.path = n.value("path", "");
    node.visible = n.value("visible", false);
    if (n.contains("text")) node.text = n["text"].get<std::string>();
    if (n.contains("fill")) node.fill = n["fill"].get<float>();
    if (n.contains("rect")) node.rect = n["rect"].get<std::vector<float>>();
    nodes.push_back(std::move(node));
  }
  return UiLayout(std::move(nodes));
}

const UiNode* UiLayout::Find(const std::string& path) const {
  for (const UiNode& n : nodes_)
    if (n.path == path) return &n;
  return nullptr;
}

float UiLayout::ScaleOf(const UiNode& node, const Picture& picture) const {
  // Without a slash the whole path is taken, so a root node finds itself.
  const UiNode* root = Find(node.path.substr(0, node.path.find('/')));
  if (!root || !root->rect || root->rect->size() != 4 || (*root->rect)[2] <= 0.0f)
    throw std::runtime_error("the canvas of '" + node.path + "' has no rect in the UI dump");
  // Only widths set the scale, and BoxOf applies it to heights too.
  return static_cast<float>(picture.width) / (*root->rect)[2];
}

PixelBox UiLayout::BoxOf(const UiNode& node, const Picture& picture) const {
  if (!node.rect || node.rect->size() != 4)
    throw std::runtime_error("'" + node.path + "' has no rect in the UI dump");
  const float scale = ScaleOf(node, picture);
  // Edges are rounded one by one, not the size. At scale 0.5 in a picture 960 high, y 100 with
  // height 50 covers rows 960 - 75 = 885 up to 910.
  const std::vector<float>& r = *node.rect;
  const auto px = [scale](float v) { return static_cast<int>(std::lrint(v * scale)); };
  // Canvas y grows upwards, picture rows downwards.
  return {px(r[0]), picture.height - px(r[1] + r[3]), px(r[0] + r[2]), picture.height - px(r[1])};
}

}  // namespace Ostrel::Kv::Pictures
