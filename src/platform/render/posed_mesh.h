// The vertices of one body that code poses every frame (a skeleton skinned on the CPU), set on
// the node of the body's Renderer. The renderer draws that object from these vertices instead of
// its mesh's: into a vertex buffer reserved for the mesh at load time (GlRenderer::
// ReservePosedBodies), updated in place, never a new GL object. Vertex i replaces vertex i of
// the renderer's mesh; the mesh's triangles are kept. Empty vertices draw the mesh as it is.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/mesh_data.h"

namespace Ostrel::Platform {

class PosedMesh final : public Component {
 public:
  PosedMesh() = default;
  PosedMesh(const PosedMesh&) = default;

  // Written by the posing code, read by the renderer; the storage is kept between frames.
  std::vector<MeshVertex>& Vertices() { return vertices_; }
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }

 private:
  std::vector<MeshVertex> vertices_;
};

}  // namespace Ostrel::Platform
