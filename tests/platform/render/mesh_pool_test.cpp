/*
 * Checks how small meshes are packed one after another into a shared pool, stored as one run of
 * corners per mesh. Add takes or refuses a mesh, Spans tells where each one starts and how many
 * corners it has, and Texels holds the data.
 */
#include "platform/render/mesh_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace Ostrel::Platform {
namespace {

// n corners of a triangle list over three vertices, the i-th vertex at x = i.
MeshData Triangles(int corners) {
  MeshData m;
  for (int i = 0; i < 3; ++i)
    m.vertices.push_back({{static_cast<float>(i), 0, 0}, {0, 0, 1}, {0.5f, 0, 0, 1}});
  for (int i = 0; i < corners; ++i) m.indices.push_back(static_cast<std::uint32_t>(i % 3));
  return m;
}

TEST(MeshPoolTest, TakesOnlyWholeSmallTrianglesWithinTheirVertices) {
  // Integer division rounds the limit down to whole triangles: a limit of 100 would give 99.
  constexpr int kLargest = MeshPool::kMaxMeshVertices / 3 * 3;
  MeshData badIndex = Triangles(3);
  // The mesh has vertices 0 to 2, so 3 is the first index out of range.
  badIndex.indices[1] = 3;
  const struct {
    const char* what;
    MeshData mesh;
    bool taken;
  } cases[] = {
      {"one triangle", Triangles(3), true},
      {"as big as a pooled mesh may be", Triangles(kLargest), true},
      {"one triangle bigger", Triangles(kLargest + 3), false},
      {"a corner short of a triangle", Triangles(5), false},
      {"no triangles", Triangles(0), false},
      {"an index past the vertices", badIndex, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MeshPool pool;
    // A mesh already in the pool shows that a refused one leaves its neighbours alone.
    pool.Add("Small", Triangles(6));
    EXPECT_EQ(pool.Add("Mesh", c.mesh), c.taken);
    EXPECT_EQ(pool.Spans().count("Mesh"), c.taken ? 1u : 0u);
    EXPECT_EQ(pool.Spans().at("Small").count, 6);
  }
}

TEST(MeshPoolTest, ReplacingAMeshLaysTheOthersOutAgain) {
  MeshPool pool;
  ASSERT_TRUE(pool.Add("A", Triangles(6)));
  ASSERT_TRUE(pool.Add("B", Triangles(3)));
  EXPECT_EQ(pool.Spans().at("B").first, 6);
  ASSERT_TRUE(pool.Add("A", Triangles(9)));
  EXPECT_EQ(pool.Spans().at("B").first, 9);
  // Reads the x of a corner, the first float of its first texel. It asks for the texels on each
  // call, so it sees the layout after the latest Add.
  const auto x = [&](int corner) { return pool.Texels()[corner * MeshPool::kTexelsPerVertex * 4]; };
  EXPECT_EQ(x(8), 2.0f);                      // A's last corner
  EXPECT_EQ(x(10), 1.0f);                     // B's second
  EXPECT_FALSE(pool.Add("A", Triangles(4)));  // a bad replacement drops the old mesh
  EXPECT_EQ(pool.Spans().count("A"), 0u);
  // With A gone, B moves down to the start, so corner 1 is now B's second.
  EXPECT_EQ(pool.Spans().at("B").first, 0);
  EXPECT_EQ(x(1), 1.0f);
  EXPECT_EQ(pool.Rows(), 1);
}

}  // namespace
}  // namespace Ostrel::Platform
