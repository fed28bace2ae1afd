#include "platform/render/world_batch.h"

#include <gtest/gtest.h>

#include "platform/core/node.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

class WorldBatchTest : public ::testing::Test {
 protected:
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
  ASSERT_EQ(batch.Groups().size(), 3u);
  ASSERT_EQ(batch.Instances().size(), 4u);
  for (const DrawGroup& g : batch.Groups()) {
    if (*g.mesh != "Box" || g.material->Name() != "batchTestA") continue;
    ASSERT_EQ(g.count, 2u);
    const InstanceData& first = batch.Instances()[g.first];
    const InstanceData& second = batch.Instances()[g.first + 1];
    EXPECT_EQ(first.model[3].x, 1.0f);
    EXPECT_EQ(second.model[3].x, 2.0f);
    EXPECT_EQ(second.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(first.color, glm::vec4(1.0f));
  }
}

}  // namespace
}  // namespace Ostrel::Platform
