#include "content/meshes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace Ostrel::Kv {
namespace {

void CollectMeshNames(const nlohmann::json& node, std::set<std::string>& out) {
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Renderer" && c.contains("mesh"))
      out.insert(c["mesh"].get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array()))
    CollectMeshNames(child, out);
}

TEST(MeshesTest, EverySceneMeshIsBuiltAndWellFormed) {
  std::map<std::string, Platform::MeshData> built;
  for (auto& [name, mesh] : Meshes::Build()) EXPECT_TRUE(built.emplace(name, mesh).second) << name;

  std::set<std::string> used;
  for (const char* file : {"/scenes/game.json", "/scenes/home.json"}) {
    std::ifstream in(std::string(REARGUARD_ASSETS_DIR) + file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& node : scene["nodes"]) CollectMeshNames(node, used);
  }
  ASSERT_FALSE(used.empty());
  for (const std::string& name : used) EXPECT_TRUE(built.count(name)) << "no mesh " << name;

  for (const auto& [name, mesh] : built) {
    ASSERT_FALSE(mesh.indices.empty()) << name;
    EXPECT_EQ(mesh.indices.size() % 3, 0u) << name;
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

}  // namespace
}  // namespace Ostrel::Kv
