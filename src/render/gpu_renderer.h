// A game-side handle on one platform renderer: keeps the object's own material overrides and
// writes the whole set back to the renderer after every change, so bodies that share a mesh
// and material still batch. Gate frames use it to tint; animated units build on it.
#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/core/node.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv {

class GPURenderer {
 public:
  // Wraps nothing; Refresh gives it a renderer later.
  GPURenderer() = default;
  // Wraps the renderer on that node. Throws std::logic_error when the node has none.
  explicit GPURenderer(Platform::Node* node);
  explicit GPURenderer(Platform::Renderer* r);

  void SetColor(const Platform::Color& color);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int propertyId, float value);
  // Shows or hides the renderer's own node.
  void SetActive(bool value);
  // Points at another renderer, keeping the overrides (they are applied at the next change).
  void Refresh(Platform::Renderer* r) { renderer = r; }

  Platform::Renderer* renderer = nullptr;
  Platform::MaterialPropertyBlock propertyBlock;

 protected:
  void Apply();
};

}  // namespace Ostrel::Kv
