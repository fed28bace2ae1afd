// The boss: a hulking purple brute in a torn red shirt, with horns, spiked shoulder plates, a
// spiked back and huge fists. About 5 units tall in its own space (the scene scales it up);
// its head sits where the scene's "Head" node is, 4.2 up.
#include <string>

#include "content/rig/biped.h"
#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {
// Every model file names its palette, Build and clips alike; its own namespace keeps them apart.
namespace BossParts {
namespace {

using glm::vec3;

constexpr vec3 kSkin{0.55f, 0.3f, 0.6f};
constexpr vec3 kShirt{0.55f, 0.12f, 0.15f};
constexpr vec3 kPants{0.25f, 0.12f, 0.3f};
constexpr vec3 kHorn{0.92f, 0.86f, 0.7f};
constexpr vec3 kPlate{0.3f, 0.3f, 0.34f};
constexpr vec3 kEyes{1.0f, 0.85f, 0.1f};

// Bones come first, then the parts, which are modelled in the same model space where they stand in
// the bind pose. Limb ends repeat the joint positions as plain numbers, so a moved joint needs its
// limb moved too, or the part turns about a point away from its end.
void Build(ModelBuilder& m) {
  AddBipedBones(m, {.hips = {0.0f, 2.0f, 0.0f},
                    .spine = {0.0f, 2.2f, 0.0f},
                    .head = {0.0f, 3.75f, 0.3f},
                    .shoulderL = {-1.05f, 3.5f, 0.1f},
                    .elbowL = {-1.25f, 2.7f, 0.35f},
                    .shoulderR = {1.05f, 3.5f, 0.1f},
                    .elbowR = {1.25f, 2.7f, 0.35f},
                    .hipL = {-0.5f, 1.95f, 0.0f},
                    .kneeL = {-0.58f, 1.0f, 0.12f}});
  const int hips = m.Bone("Hips"), spine = m.Bone("Spine"), head = m.Bone("Head");

  m.Box({hips}, {0.0f, 1.95f, 0.0f}, {1.3f, 0.5f, 0.85f}, kPants);
  // The torso bends softly at the waist: its corners below the centre, y = (2.05 + 3.6) / 2 =
  // 2.825, follow the spine by 0.7 and the hips by 0.3.
  m.Limb({spine, hips, 0.3f}, {0.0f, 2.05f, -0.05f}, {0.0f, 3.6f, 0.15f}, 2.0f, 1.3f, kShirt);
  m.Box({head}, {0.0f, 4.2f, 0.45f}, {0.9f, 0.85f, 0.9f}, kSkin);
  m.Box({head}, {0.0f, 3.85f, 0.62f}, {0.8f, 0.32f, 0.72f}, kSkin);
  // The head's front face is at z = 0.45 + 0.45 = 0.9; the eye bar reaches 0.91 + 0.025 = 0.935,
  // so it shows in front of the face.
  m.Box({head}, {0.0f, 4.3f, 0.91f}, {0.62f, 0.12f, 0.05f}, kEyes);
  m.Spike({head}, {-0.32f, 4.55f, 0.4f}, {-0.8f, 5.15f, 0.15f}, 0.24f, kHorn);
  m.Spike({head}, {0.32f, 4.55f, 0.4f}, {0.8f, 5.15f, 0.15f}, 0.24f, kHorn);
  for (float y : {3.35f, 2.95f, 2.55f})
    m.Spike({spine}, {0.0f, y, -0.55f}, {0.0f, y + 0.25f, -1.15f}, 0.32f, kHorn);

  // `side` completes the bone names and its second character picks the sign of x, so one set of
  // numbers builds both halves.
  for (const char* side : {".L", ".R"}) {
    const float s = side[1] == 'L' ? -1.0f : 1.0f;
    const int upper = m.Bone(std::string("UpperArm") + side);
    const int fore = m.Bone(std::string("Forearm") + side);
    m.Box({upper}, {1.05f * s, 3.62f, 0.1f}, {0.75f, 0.45f, 0.85f}, kPlate);
    m.Spike({upper}, {1.1f * s, 3.84f, 0.1f}, {1.3f * s, 4.45f, 0.0f}, 0.3f, kHorn);
    m.Limb({upper}, {1.05f * s, 3.5f, 0.1f}, {1.25f * s, 2.7f, 0.35f}, 0.55f, 0.55f, kSkin);
    // Starts at the elbow joint, where the upper arm ends, so the two stay joined when the elbow
    // bends.
    m.Limb({fore}, {1.25f * s, 2.7f, 0.35f}, {1.2f * s, 2.0f, 0.7f}, 0.6f, 0.6f, kSkin);
    m.Box({fore}, {1.2f * s, 1.8f, 0.8f}, {0.62f, 0.6f, 0.62f}, kSkin);

    m.Limb({m.Bone(std::string("Thigh") + side)}, {0.5f * s, 1.95f, 0.0f}, {0.58f * s, 1.0f, 0.12f},
           0.62f, 0.66f, kPants);
    const int shin = m.Bone(std::string("Shin") + side);
    m.Limb({shin}, {0.58f * s, 1.0f, 0.12f}, {0.58f * s, 0.2f, 0.05f}, 0.55f, 0.58f, kSkin);
    // The sole rests on the ground: 0.12 - 0.24 / 2 = 0.
    m.Box({shin}, {0.58f * s, 0.12f, 0.2f}, {0.62f, 0.24f, 0.9f}, kPants);
  }
}

// Heavy stomping steps, swaying shoulders, fists swinging low.
Clip Walk(const Skeleton& s) {
  ClipBuilder c(s, "Walk", 1.4f, true);
  AddGait(c, {.stride = 20.0f, .knee = 20.0f, .bob = 0.12f});
  // Spine and head share a phase but yaw in opposite directions, 8 against -6 degrees, so the face
  // keeps pointing roughly ahead while the shoulders sway.
  c.Swing("Spine", {8.0f, 0.0f, 0.0f}, {0.0f, 8.0f, 6.0f}, 0.5f);
  c.Swing("Head", {-6.0f, 0.0f, 0.0f}, {4.0f, -6.0f, 0.0f}, 0.5f);
  // Each arm swings in phase with the opposite thigh: the left arm and the right thigh both use
  // 0.5.
  c.Swing("UpperArm.L", {0.0f, 0.0f, -4.0f}, {16.0f, 0.0f, 0.0f}, 0.5f);
  c.Swing("UpperArm.R", {0.0f, 0.0f, 4.0f}, {16.0f, 0.0f, 0.0f}, 0.0f);
  return c.Take();
}

// Both fists raised overhead and slammed down.
Clip Attack(const Skeleton& s) {
  // Each track starts and ends at zero offset, so the loop closes without a jump. The wind-up
  // takes 0.45 s and the slam only 0.25 s, which gives the blow its weight.
  ClipBuilder c(s, "Attack", 1.2f, true);
  c.Rotate("UpperArm.L",
           {{0.0f, {0, 0, 0}}, {0.45f, {-160, 0, 15}}, {0.7f, {-25, 0, 5}}, {1.2f, {0, 0, 0}}});
  c.Rotate("UpperArm.R",
           {{0.0f, {0, 0, 0}}, {0.45f, {-160, 0, -15}}, {0.7f, {-25, 0, -5}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Forearm.L",
           {{0.0f, {0, 0, 0}}, {0.45f, {-40, 0, 0}}, {0.7f, {0, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Forearm.R",
           {{0.0f, {0, 0, 0}}, {0.45f, {-40, 0, 0}}, {0.7f, {0, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Spine",
           {{0.0f, {0, 0, 0}}, {0.45f, {-15, 0, 0}}, {0.7f, {30, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Head",
           {{0.0f, {0, 0, 0}}, {0.45f, {-15, 0, 0}}, {0.7f, {10, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Move("Hips",
         {{0.0f, {0, 0, 0}}, {0.45f, {0, 0.05f, 0}}, {0.7f, {0, -0.3f, 0}}, {1.2f, {0, 0, 0}}});
  // The legs have no key at 0.45, so they already bend during the wind-up: by then the thighs have
  // gone 0.45 / 0.7 of the way, about -16 degrees.
  c.Rotate("Thigh.L", {{0.0f, {0, 0, 0}}, {0.7f, {-25, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Thigh.R", {{0.0f, {0, 0, 0}}, {0.7f, {-25, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Shin.L", {{0.0f, {0, 0, 0}}, {0.7f, {30, 0, 0}}, {1.2f, {0, 0, 0}}});
  c.Rotate("Shin.R", {{0.0f, {0, 0, 0}}, {0.7f, {30, 0, 0}}, {1.2f, {0, 0, 0}}});
  return c.Take();
}

// Staggers, drops to its knees and crashes onto its face, spikes up.
Clip Death(const Skeleton& s) {
  // The last keys are at 2.0 s, so the body lies still for the final half second and holds that
  // pose afterwards.
  ClipBuilder c(s, "Death", 2.5f, false);
  // The upper-body keys below repeat these times (0.5, 1.4, 2.0) by hand, so change them together.
  // Hips and legs are keyed in here; further rotation keys for them would be appended after the
  // rest key and break the time order.
  AddFall(c, {.buckle = 0.5f,
              .ground = 1.4f,
              .rest = 2.0f,
              .hipsDrop = 1.15f,
              .slide = 1.0f,
              .onFace = true});
  c.Rotate("Spine",
           {{0.0f, {0, 0, 0}}, {0.5f, {-20, 0, 10}}, {1.4f, {10, 0, 0}}, {2.0f, {0, 0, 0}}});
  // Ends with the head yawed 40 degrees to one side.
  c.Rotate("Head",
           {{0.0f, {0, 0, 0}}, {0.5f, {-30, 0, 0}}, {1.4f, {-20, 0, 0}}, {2.0f, {-15, 40, 0}}});
  c.Rotate("UpperArm.L",
           {{0.0f, {0, 0, 0}}, {0.5f, {-60, 0, -20}}, {1.4f, {-40, 0, -60}}, {2.0f, {17, 0, -70}}});
  c.Rotate("UpperArm.R",
           {{0.0f, {0, 0, 0}}, {0.5f, {-40, 0, 30}}, {1.4f, {-50, 0, 55}}, {2.0f, {17, 0, 70}}});
  c.Rotate("Forearm.L", {{0.0f, {0, 0, 0}}, {2.0f, {10, 0, 0}}});
  c.Rotate("Forearm.R", {{0.0f, {0, 0, 0}}, {2.0f, {10, 0, 0}}});
  return c.Take();
}

}  // namespace
}  // namespace BossParts

// Builds the boss's skeleton, mesh and clips into one model. The skeleton is moved out of the
// builder before the clips are made, so they must look up bones in `model.skeleton`; the builder's
// own copy can no longer be relied on.
RiggedModel BuildBoss() {
  using namespace BossParts;
  ModelBuilder m;
  Build(m);
  RiggedModel model{"Boss", m.TakeSkeleton(), m.TakeMesh(), {}};
  model.clips = {Walk(model.skeleton), Attack(model.skeleton), Death(model.skeleton)};
  return model;
}

}  // namespace Ostrel::Kv::Rig
