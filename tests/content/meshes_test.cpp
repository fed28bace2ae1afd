/*
 * Builds the game's meshes and checks them against their users: the scene files that name them,
 * the ground they stand on and the pool that stores the small ones. Scene names are gathered
 * recursively and looked up among the built meshes. The pool test then reads vertices back out of
 * the raw texels and compares them with the source mesh, corner by corner.
 */
#include "content/meshes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/render/mesh_pool.h"

namespace Ostrel::Kv {
namespace {

// Walks a node and its descendants. Missing "components" or "children" count as empty arrays,
// which is what ends the recursion at a leaf. The set merges meshes used by several nodes.
void CollectMeshNames(const nlohmann::json& node, std::set<std::string>& out) {
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Renderer" && c.contains("mesh"))
      out.insert(c["mesh"].get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array()))
    CollectMeshNames(child, out);
}

TEST(MeshesTest, EverySceneMeshIsBuiltAndWellFormed) {
  std::map<std::string, Platform::MeshData> built;
  // emplace reports false for a name already present, so two meshes sharing a name fail here
  // instead of one hiding the other.
  for (auto& [name, mesh] : Meshes::Build()) EXPECT_TRUE(built.emplace(name, mesh).second) << name;

  std::set<std::string> used;
  for (const char* file : {"/scenes/game.json", "/scenes/home.json"}) {
    std::ifstream in(std::string(REARGUARD_ASSETS_DIR) + file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& node : scene["nodes"]) CollectMeshNames(node, used);
  }
  // Without any names the loop below would pass without checking anything.
  ASSERT_FALSE(used.empty());
  for (const std::string& name : used) EXPECT_TRUE(built.count(name)) << "no mesh " << name;

  for (const auto& [name, mesh] : built) {
    ASSERT_FALSE(mesh.indices.empty()) << name;
    EXPECT_EQ(mesh.indices.size() % 3, 0u) << name;
    // An assert, because an index past the end would make the mesh unreadable for whatever draws
    // it.
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << name;
    for (const auto& v : mesh.vertices) {
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
      ASSERT_EQ(v.color.a, 1.0f) << name;
    }
  }
}

TEST(MeshesTest, StandingFiguresFaceForwardFromTheGround) {
  const auto built = Meshes::Build();
  for (const auto& [name, mesh] : built) {
    if (name != "Soldier" && name != "Zombie") continue;
    float low = 1e9f, high = -1e9f;
    // Both start at 0, so they measure reach from the z = 0 plane: back is never positive and
    // -back is the depth behind it. With back at -0.2, front has to exceed 0.5.
    float front = 0.0f, back = 0.0f;
    for (const auto& v : mesh.vertices) {
      low = std::min(low, v.position.y);
      high = std::max(high, v.position.y);
      front = std::max(front, v.position.z);
      back = std::min(back, v.position.z);
    }
    EXPECT_NEAR(low, 0.0f, 1e-4f) << name;
    EXPECT_GT(high, 1.6f) << name;
    EXPECT_LT(high, 2.0f) << name;
    // Guns and reaching arms stick out in front (+z), not behind.
    EXPECT_GT(front, -back + 0.3f) << name;
  }
}

// The vertex the pool holds at `at`, read back from its texels as the shader reads them.
Platform::MeshVertex PooledVertex(const Platform::MeshPool& pool, int at) {
  // A vertex takes three texels of four floats, so vertex 2 starts at float 24. Position and
  // normal leave their fourth float unused (t[3] and t[7]); colour fills all of its texel.
  const float* t = pool.Texels().data() + static_cast<std::size_t>(at) * 3 * 4;
  return {{t[0], t[1], t[2]}, {t[4], t[5], t[6]}, {t[8], t[9], t[10], t[11]}};
}

// Each small mesh is pooled corner by corner as its triangles name them,
// across row ends too.
TEST(MeshesTest, ThePoolHoldsEveryCornerOfTheSmallMeshes) {
  Platform::MeshPool pool;
  int pooled = 0;
  for (const auto& [name, mesh] : Meshes::Build()) {
    // Size is judged by index count, not vertex count, because the pool stores one vertex per
    // corner.
    const bool small =
        mesh.indices.size() <= static_cast<std::size_t>(Platform::MeshPool::kMaxMeshVertices);
    EXPECT_EQ(pool.Add(name, mesh), small) << name;
    pooled += small;
  }
  ASSERT_GT(pooled, 5);
  // Builds the meshes a second time, so the exact comparisons below also need Build to give the
  // same result on each call.
  for (const auto& [name, mesh] : Meshes::Build()) {
    const auto span = pool.Spans().find(name);
    // Meshes the pool turned down have no span.
    if (span == pool.Spans().end()) continue;
    SCOPED_TRACE(name);
    ASSERT_EQ(span->second.count, static_cast<int>(mesh.indices.size()));
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
      // The source goes through its index list while the pooled copy is read straight on from the
      // span's start: sharing between triangles is undone in the pool.
      const Platform::MeshVertex want = mesh.vertices[mesh.indices[i]];
      const Platform::MeshVertex got = PooledVertex(pool, span->second.first + static_cast<int>(i));
      ASSERT_EQ(got.position, want.position) << "corner " << i;
      ASSERT_EQ(got.normal, want.normal) << "corner " << i;
      ASSERT_EQ(got.color, want.color) << "corner " << i;
    }
  }
  // More than one row proves that the data went past a row end. Storage is counted in whole rows,
  // with four floats per texel.
  EXPECT_GT(pool.Rows(), 1);
  EXPECT_EQ(pool.Texels().size(),
            static_cast<std::size_t>(pool.Rows()) * Platform::MeshPool::kRowTexels * 4);
}

}  // namespace
}  // namespace Ostrel::Kv
