/*
 * Checks how the renderers gathered from a scene are sorted into draw groups. Each test builds a
 * scene, lets FrameObjects gather it and hands that to Collect, which fills one list of instances
 * and a list of groups that each name a run in it. Groups split by material and mesh, except that
 * pooled meshes of one material share a group, and baked clips set a group apart.
 */
#include "platform/render/world_batch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/platform_types.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

class WorldBatchTest : public ::testing::Test {
 protected:
  // The clock is shared by all tests, so each one starts it afresh.
  void SetUp() override { Time::Reset(); }
  Renderer* Add(const char* mesh, const char* material, glm::vec3 at = glm::vec3(0.0f)) {
    Node* n = scene_.CreateNode(mesh);
    n->SetPosition(at);
    Renderer* r = n->AddComponent<Renderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(Materials::Get(material));
    return r;
  }
  Scene scene_{"test"};
};

TEST_F(WorldBatchTest, GroupsByMeshAndMaterialKeepingHierarchyOrderWithin) {
  Add("Box", "batchTestA", {1, 0, 0});
  Add("Ball", "batchTestA");
  Add("Box", "batchTestB");
  Add("Box", "batchTestA", {2, 0, 0})->SetColor("_Color", {1, 0, 0, 1});
  Add("Box", "batchTestA")->SetEnabled(false);
  Add("", "batchTestA");
  WorldBatch batch;
  FrameObjects objects;
  objects.Gather(scene_);
  batch.Collect(objects);
  // Four of the six renderers are drawn; the disabled one and the one without a mesh drop out. Box
  // with A holds two of them, Ball with A and Box with B one each.
  ASSERT_EQ(batch.Groups().size(), 3u);
  ASSERT_EQ(batch.Instances().size(), 4u);
  for (const DrawGroup& g : batch.Groups()) {
    if (*g.mesh != "Box" || g.material->Name() != "batchTestA") continue;
    ASSERT_EQ(g.count, 2u);
    const InstanceData& first = batch.Instances()[g.first];
    const InstanceData& second = batch.Instances()[g.first + 1];
    // Column 3 of the model matrix is the translation, so x tells which object an instance came
    // from.
    EXPECT_EQ(first.model[3].x, 1.0f);
    EXPECT_EQ(second.model[3].x, 2.0f);
    EXPECT_EQ(second.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(first.color, glm::vec4(1.0f));
  }
}

TEST_F(WorldBatchTest, ARenderersClipFollowsItsMeshThroughChangesAndCopies) {
  WorldBatch batch;
  const BakedClipTiming timing{1.0f, 4, true};
  batch.SetBakedClip("Walker", timing, 0, "WalkerBody");
  Renderer* walker = Add("Walker", "batchTestA");
  Renderer* box = Add("Box", "batchTestA");
  FrameObjects objects;
  // The baked mesh each renderer is drawn as after one more Collect, "" for an unbaked one.
  const auto drawnAs = [&](const Renderer* r) {
    // Finds the renderer's instance by its position, so no two drawn renderers may stand in the
    // same place.
    objects.Gather(scene_);
    batch.Collect(objects);
    for (const DrawGroup& g : batch.Groups())
      for (std::size_t i = g.first; i < g.first + g.count; ++i)
        if (batch.Instances()[i].model[3] == r->GetNode()->LocalToWorldMatrix()[3])
          return g.baked ? *g.mesh : std::string();
    return std::string("not drawn");
  };
  // Both renderers were added at the origin; moved apart, they can be told from each other by
  // drawnAs.
  walker->GetNode()->SetPosition({1, 0, 0});
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* walker;
    const char* box;
  };
  // The steps run in order on the same batch and each builds on the one before. They change the
  // clip table as well as the renderer's mesh, since a clip looked up earlier has to follow either
  // change.
  const Step steps[] = {
      {"as set", [] {}, "WalkerBody", ""},
      {"a clip added for a mesh already drawn",
       [&] { batch.SetBakedClip("Box", timing, 4, "WalkerBody"); }, "WalkerBody", "WalkerBody"},
      {"the mesh changed to an unbaked one", [&] { walker->SetMesh("Ball"); }, "", "WalkerBody"},
      {"and back", [&] { walker->SetMesh("Walker"); }, "WalkerBody", "WalkerBody"},
      {"a clip removed", [&] { batch.RemoveBakedClip("Box"); }, "WalkerBody", ""},
      {"a clip replaced", [&] { batch.SetBakedClip("Walker", timing, 0, "Other"); }, "Other", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(drawnAs(walker), step.walker);
    EXPECT_EQ(drawnAs(box), step.box);
  }
  // A copy, made after the original's clip was looked up, plays the same clip.
  RegisterPlatformTypes();
  Node* copy = scene_.CopyNode(*walker->GetNode());
  // Moved off the original's place, or drawnAs could find the original instead.
  copy->SetPosition({5, 0, 0});
  EXPECT_EQ(drawnAs(copy->GetComponent<Renderer>()), "Other");
}

// Renderers of a few meshes and materials in a shuffled hierarchy: each pair is one group, the
// groups by material then mesh name, each group's objects in hierarchy order.
TEST_F(WorldBatchTest, ManyInterleavedRenderersGroupInOrderEachGroupKeepingHierarchyOrder) {
  const char* meshes[] = {"Cone", "Box", "Ball"};
  const char* materials[] = {"batchTestB", "batchTestA", "batchTestC"};
  unsigned pick = 7u;
  for (int i = 0; i < 600; ++i) {
    // A fixed start value gives the same shuffle on each run, and unsigned overflow simply wraps.
    // The first step gives 3429651764, which picks Box and batchTestC.
    pick = pick * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a few steps, so the picks use higher ones.
    Add(meshes[(pick >> 8) % 3], materials[(pick >> 12) % 3], {static_cast<float>(i), 0, 0});
  }
  WorldBatch batch;
  FrameObjects objects;
  objects.Gather(scene_);
  batch.Collect(objects);
  ASSERT_EQ(batch.Groups().size(), 9u);
  ASSERT_EQ(batch.Instances().size(), 600u);
  for (std::size_t g = 0; g < batch.Groups().size(); ++g) {
    const DrawGroup& group = batch.Groups()[g];
    if (g > 0) {
      const DrawGroup& before = batch.Groups()[g - 1];
      // Materials are ordered by address, not by name. std::less is used because a plain < between
      // unrelated pointers has no guaranteed order.
      EXPECT_TRUE(std::less<const Material*>()(before.material, group.material) ||
                  (before.material == group.material && *before.mesh < *group.mesh))
          << "group " << g;
    }
    // x is the creation index, so x rising through a group means that hierarchy order was kept.
    for (std::size_t i = group.first + 1; i < group.first + group.count; ++i)
      EXPECT_LT(batch.Instances()[i - 1].model[3].x, batch.Instances()[i].model[3].x)
          << "group " << g;
  }
}

TEST_F(WorldBatchTest, PooledMeshesOfOneMaterialShareOneGroupEachInstanceNamingItsMesh) {
  WorldBatch batch;
  // Each span is a start and a count, laid end to end: Ball starts at 36 after Box, and Cone at 36
  // + 120 = 156.
  batch.SetPooledMeshes({{"Box", {0, 36}}, {"Ball", {36, 120}}, {"Cone", {156, 24}}});
  batch.SetBakedClip("Cone", {1.0f, 4, true}, 0, "Cone");
  Add("Box", "batchTestA", {1, 0, 0});
  Add("Ball", "batchTestA", {2, 0, 0});
  Add("Big", "batchTestA", {3, 0, 0});  // not pooled
  Add("Box", "batchTestA", {4, 0, 0});
  Add("Ball", "batchTestB", {5, 0, 0});
  Add("Cone", "batchTestA", {6, 0, 0});  // its clip comes first
  FrameObjects objects;
  objects.Gather(scene_);
  batch.Collect(objects);
  struct Want {
    const char* material;
    int pooledVertices;
    bool baked;
    std::vector<glm::vec3> instances;  // x: where the object stands, y, z: its pool span
  };
  // Within a material the plain group comes first, then the baked one, then the pooled one. The
  // pooled group of A carries 120, the larger of Ball's 120 and Box's 36. Its instances go by mesh
  // name first, so Ball at x = 2 stands before the Boxes at 1 and 4.
  std::vector<Want> want = {
      {"batchTestA", 0, false, {{3, 0, 0}}},
      {"batchTestA", 0, true, {{6, 0, 0}}},
      {"batchTestA", 120, false, {{2, 36, 120}, {1, 0, 36}, {4, 0, 36}}},
      {"batchTestB", 120, false, {{5, 36, 120}}},
  };
  // Materials order by address: compare the groups of each material in turn.
  ASSERT_EQ(batch.Groups().size(), want.size());
  std::size_t checked = 0;
  for (const char* material : {"batchTestA", "batchTestB"}) {
    std::vector<Want> mine;
    for (const Want& w : want)
      if (std::string(w.material) == material) mine.push_back(w);
    std::size_t i = 0;
    for (const DrawGroup& g : batch.Groups()) {
      if (g.material->Name() != material) continue;
      SCOPED_TRACE(std::string(material) + " group " + std::to_string(i));
      ASSERT_LT(i, mine.size());
      EXPECT_EQ(g.pooledVertices, mine[i].pooledVertices);
      EXPECT_EQ(g.baked, mine[i].baked);
      ASSERT_EQ(g.count, mine[i].instances.size());
      for (std::size_t k = 0; k < g.count; ++k) {
        const InstanceData& d = batch.Instances()[g.first + k];
        EXPECT_EQ(d.model[3].x, mine[i].instances[k].x);
        // Only pooled instances carry a span to compare.
        if (g.pooledVertices == 0) continue;
        EXPECT_EQ(d.params.y, mine[i].instances[k].y);
        EXPECT_EQ(d.params.z, mine[i].instances[k].z);
      }
      ++i;
      ++checked;
    }
  }
  // Each group was matched to an expected one, so none with another material slipped through.
  EXPECT_EQ(checked, want.size());

  // Taken out of the pool, a mesh groups on its own again.
  batch.SetPooledMeshes({{"Box", {0, 36}}});
  batch.Collect(objects);
  // Only Box is still pooled. Under A that leaves Big, the baked Cone, Ball and Box as a group
  // each, and Ball under B makes the fifth.
  EXPECT_EQ(batch.Groups().size(), 5u);
}

}  // namespace
}  // namespace Ostrel::Platform
