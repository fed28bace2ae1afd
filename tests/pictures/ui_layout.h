// Where the UI dump (rearguard --dump-ui) says each node is drawn, mapped onto the screenshot of
// the same run: a node's rect is in its canvas's units, origin bottom-left; the canvas covers
// the whole screen, so the canvas root's rect gives the scale to picture pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pictures/picture.h"

namespace Ostrel::Kv::Pictures {

// Picture pixels [x0, x1) x [y0, y1), rows from the top.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

struct UiNode {
  std::string path;
  bool visible = false;
  std::optional<std::string> text;  // a text label
  std::optional<float> fill;        // an image
  // x, y, width, height in canvas units; absent for nodes without a rect of their own.
  std::optional<std::vector<float>> rect;
};

class UiLayout {
 public:
  // Throws std::runtime_error naming the file when it is not a UI dump.
  static UiLayout Load(const std::string& path);
  explicit UiLayout(std::vector<UiNode> nodes) : nodes_(std::move(nodes)) {}

  const std::vector<UiNode>& Nodes() const { return nodes_; }
  const UiNode* Find(const std::string& path) const;
  // The node's rect on the picture, unclipped. Throws std::runtime_error when the node or its
  // canvas root has no rect.
  PixelBox BoxOf(const UiNode& node, const Picture& picture) const;
  // Picture pixels per canvas unit for the node's canvas.
  float ScaleOf(const UiNode& node, const Picture& picture) const;

 private:
  std::vector<UiNode> nodes_;
};

}  // namespace Ostrel::Kv::Pictures
