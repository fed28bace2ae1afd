/*
 * Builds the rigged models and checks what their users depend on: the expected clips, valid
 * skeletons, weights and keys, loops that close and deaths that end on the ground. Motion is
 * tested by sampling a clip into local matrices, skinning the mesh with them and measuring the
 * bounds. The last tests tie the rigs to data kept elsewhere, namely the soldier's muzzle point
 * and the bodies among the ordinary meshes.
 */
#include "content/rig/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>

#include "content/meshes.h"
#include "content/rig/skinning.h"

namespace Ostrel::Kv::Rig {
namespace {

struct ClipNeed {
  const char* model;
  const char* clip;
  bool loop;
  // A lower bound in the clip's time units; with 0 only the general minimum of 0.1 applies.
  float minLength;
};

TEST(ModelsTest, EveryModelHasItsClips) {
  const std::vector<RiggedModel> models = BuildRiggedModels();
  std::map<std::string, const RiggedModel*> byName;
  // The map points into models, which must outlive it and not be resized.
  for (const RiggedModel& m : models) byName[m.name] = &m;
  for (const ClipNeed& need :
       {ClipNeed{"Soldier", "Run", true, 0.0f}, ClipNeed{"Soldier", "Fire", true, 0.0f},
        ClipNeed{"Soldier", "Death", false, 1.8f}, ClipNeed{"Zombie", "Walk", true, 0.0f},
        ClipNeed{"Zombie", "Attack", true, 0.0f}, ClipNeed{"Zombie", "DeathA", false, 1.8f},
        ClipNeed{"Zombie", "DeathB", false, 1.4f}, ClipNeed{"Boss", "Walk", true, 0.0f},
        ClipNeed{"Boss", "Attack", true, 0.0f}, ClipNeed{"Boss", "Death", false, 1.8f},
        ClipNeed{"Figure", "Sway", true, 0.0f}}) {
    ASSERT_TRUE(byName.count(need.model)) << need.model;
    const Clip* clip = byName[need.model]->FindClip(need.clip);
    ASSERT_NE(clip, nullptr) << need.model << "." << need.clip;
    EXPECT_EQ(clip->loop, need.loop) << need.model << "." << need.clip;
    EXPECT_GE(clip->length, std::max(need.minLength, 0.1f)) << need.model << "." << need.clip;
  }
}

TEST(ModelsTest, SkeletonsMeshesAndKeysAreWellFormed) {
  for (const RiggedModel& m : BuildRiggedModels()) {
    const int bones = static_cast<int>(m.skeleton.bones.size());
    // Parents come before their children, with -1 for a root, so one forward pass over the bones
    // can build on finished parents.
    for (int i = 0; i < bones; ++i) EXPECT_LT(m.skeleton.bones[i].parent, i) << m.name;
    ASSERT_EQ(m.mesh.indices.size(), m.mesh.vertices.size()) << m.name << ": one corner each";
    // The index list just counts up: no vertex is shared between corners, so vertex order is also
    // triangle order.
    for (std::size_t i = 0; i < m.mesh.indices.size(); ++i) ASSERT_EQ(m.mesh.indices[i], i);
    for (const SkinnedVertex& v : m.mesh.vertices) {
      // A sum other than 1 would scale the skinned vertex towards or away from the origin.
      ASSERT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-5f) << m.name;
      for (int k = 0; k < 4; ++k) {
        ASSERT_GE(v.weights[k], 0.0f) << m.name;
        // Checked for all four slots, including those with zero weight, since a skinner may read
        // the matrix before multiplying.
        ASSERT_TRUE(v.bones[k] >= 0 && v.bones[k] < bones) << m.name;
      }
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << m.name;
      // The tangent has to lie in the surface, at right angles to the normal.
      ASSERT_NEAR(glm::dot(v.normal, glm::vec3(v.tangent)), 0.0f, 1e-4f) << m.name;
    }
    for (const Clip& clip : m.clips)
      for (const BoneTrack& track : clip.tracks) {
        ASSERT_TRUE(track.bone >= 0 && track.bone < bones) << m.name << "." << clip.name;
        // The small allowance covers rounding when a key time is computed from the clip's length.
        auto inClip = [&](float t) { return t >= 0.0f && t <= clip.length + 1e-5f; };
        for (std::size_t k = 0; k < track.rotations.size(); ++k) {
          EXPECT_TRUE(inClip(track.rotations[k].time)) << m.name << "." << clip.name;
          if (k > 0) {
            // Strictly rising: two keys at one time would leave an interval of zero length to
            // interpolate over.
            EXPECT_GT(track.rotations[k].time, track.rotations[k - 1].time);
          }
        }
        for (std::size_t k = 0; k < track.translations.size(); ++k) {
          EXPECT_TRUE(inClip(track.translations[k].time)) << m.name << "." << clip.name;
          if (k > 0) {
            EXPECT_GT(track.translations[k].time, track.translations[k - 1].time);
          }
        }
      }
  }
}

// Skinned bounds of a model at a clip time.
struct Bounds {
  // Starts inside out, so the first vertex replaces both corners.
  glm::vec3 low{1e9f};
  glm::vec3 high{-1e9f};
};
Bounds SkinnedBounds(const RiggedModel& m, const Clip& clip, float time) {
  std::vector<glm::mat4> pose;
  // Sampling gives matrices relative to the parent bone; Skin gets the skeleton as well, to
  // combine them with the hierarchy and bind pose.
  SampleLocalPose(m.skeleton, clip, time, pose);
  std::vector<SkinnedVertexOut> out;
  Skin(m.mesh, m.skeleton, pose, out);
  Bounds b;
  for (const SkinnedVertexOut& v : out) {
    b.low = glm::min(b.low, v.position);
    b.high = glm::max(b.high, v.position);
  }
  return b;
}

TEST(ModelsTest, LoopsCloseAndDeathsEndLyingOnTheGround) {
  for (const RiggedModel& m : BuildRiggedModels())
    for (const Clip& clip : m.clips) {
      if (clip.loop) {
        std::vector<glm::mat4> start, end;
        SampleLocalPose(m.skeleton, clip, 0.0f, start);
        // Sampled just short of the end: at exactly the length a looping clip wraps to 0, and the
        // start would be compared with itself.
        SampleLocalPose(m.skeleton, clip, clip.length - 1e-4f, end);
        // Compares each bone's local matrix column by column, so both a jump in position and a
        // snap in rotation at the seam are caught.
        for (std::size_t i = 0; i < start.size(); ++i)
          for (int c = 0; c < 4; ++c)
            ASSERT_LT(glm::distance(start[i][c], end[i][c]), 0.01f) << m.name << "." << clip.name;
        continue;
      }
      const Bounds standing = SkinnedBounds(m, clip, 0.0f);
      // A clip that doesn't loop holds its last pose at its length, so this is how the body stays
      // lying.
      const Bounds lying = SkinnedBounds(m, clip, clip.length);
      const float height = standing.high.y - standing.low.y;
      // Limits scale with the figure: one that stands 2 units tall must end less than 0.9 high,
      // with its lowest point within 0.12 of the ground.
      EXPECT_LT(lying.high.y - lying.low.y, height * 0.45f) << m.name << "." << clip.name;
      EXPECT_NEAR(lying.low.y, 0.0f, height * 0.06f) << m.name << "." << clip.name;
    }
}

TEST(ModelsTest, SoldierMuzzleIsTheFrontOfItsRifle) {
  const RiggedModel soldier = BuildSoldier();
  float front = -1e9f;
  for (const SkinnedVertex& v : soldier.mesh.vertices) front = std::max(front, v.position.z);
  EXPECT_NEAR(front, kSoldierMuzzle.z, 1e-5f);
  const int gun = soldier.skeleton.Find("Gun");
  // The bone index is compared with vertex bindings below, so it has to be a real one first.
  ASSERT_GE(gun, 0);
  bool tipOnGun = false;
  // Looks only at vertices within 1e-4 of the tip. Such a vertex must have the gun as its first
  // bone and lie within 0.05 of the muzzle point in x and y.
  for (const SkinnedVertex& v : soldier.mesh.vertices)
    if (v.position.z > kSoldierMuzzle.z - 1e-4f)
      tipOnGun = v.bones[0] == gun && glm::distance(glm::vec2(v.position.x, v.position.y),
                                                    glm::vec2(kSoldierMuzzle)) < 0.05f;
  EXPECT_TRUE(tipOnGun);
}

TEST(ModelsTest, RendererBodiesAreTheBindPoseVertexForVertex) {
  std::map<std::string, Platform::MeshData> meshes;
  for (auto& [name, mesh] : Meshes::Build()) meshes[name] = std::move(mesh);
  const std::vector<RiggedModel> models = BuildRiggedModels();
  auto model = [&](const std::string& name) {
    // Returns a copy and dereferences the search result directly, so every rig named in the table
    // below must exist among the models.
    return *std::find_if(models.begin(), models.end(),
                         [&](const RiggedModel& m) { return m.name == name; });
  };
  // Several bodies share a rig: the dead and attacking variants have the same bind-pose mesh as
  // the living figure and differ by name alone.
  const std::pair<const char*, const char*> bodies[] = {
      {"Soldier", "Soldier"},    {"SoldierDead", "Soldier"},
      {"Zombie", "Zombie"},      {"ZombieAttack", "Zombie"},
      {"ZombieDeadA", "Zombie"}, {"ZombieDeadB", "Zombie"},
      {"Figure", "Figure"},      {"Boss", "Boss"}};
  for (const auto& [mesh, rig] : bodies) {
    ASSERT_TRUE(meshes.count(mesh)) << mesh;
    const Platform::MeshData& body = meshes[mesh];
    const RiggedModel m = model(rig);
    ASSERT_EQ(body.vertices.size(), m.mesh.vertices.size()) << mesh;
    EXPECT_EQ(body.indices, m.mesh.indices) << mesh;
    for (std::size_t i = 0; i < body.vertices.size(); ++i) {
      // Exact equality by index, not just the same shape. Baked textures give each vertex the
      // column of its index, so a body in another order would pick up other vertices' motion.
      ASSERT_EQ(body.vertices[i].position, m.mesh.vertices[i].position) << mesh << " " << i;
      ASSERT_EQ(body.vertices[i].normal, m.mesh.vertices[i].normal) << mesh << " " << i;
      ASSERT_EQ(body.vertices[i].color, m.mesh.vertices[i].color) << mesh << " " << i;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv::Rig
