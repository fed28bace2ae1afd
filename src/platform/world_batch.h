// Gathers the visible mesh renderers of a scene into instance data grouped by mesh and
// material, so each group becomes one instanced draw call. Within a group objects keep their
// hierarchy order, which keeps the picture stable from frame to frame.
#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace Ostrel::Platform {

// What the unit shader reads per instance; laid out as its vertex attributes expect.
struct InstanceData {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};   // the "_Color" the object shows
  glm::vec4 params{0.0f};  // x: "_Hit" flash, y: "_DT" animation clock
};

struct DrawGroup {
  const std::string* mesh = nullptr;
  const Material* material = nullptr;
  std::size_t first = 0;  // into the instance array
  std::size_t count = 0;
};

class WorldBatch {
 public:
  void Collect(const Scene& scene);
  const std::vector<InstanceData>& Instances() const { return instances_; }
  const std::vector<DrawGroup>& Groups() const { return groups_; }

 private:
  std::vector<Renderer*> renderers_;
  std::vector<InstanceData> instances_;
  std::vector<DrawGroup> groups_;
};

}  // namespace Ostrel::Platform
