// The squad's soldier: blue shirt, olive helmet and pack (what the camera behind the squad
// sees most), rifle held at the shoulder pointing +z at the horde it backs away from.
#include "content/rig/biped.h"
#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {
// Every model file names its palette, Build and clips alike; its own namespace keeps them apart.
namespace SoldierParts {
namespace {

using glm::vec3;

constexpr vec3 kSkin{0.93f, 0.76f, 0.6f};
constexpr vec3 kShirt{0.2f, 0.45f, 0.85f};
constexpr vec3 kPants{0.16f, 0.22f, 0.35f};
constexpr vec3 kOlive{0.3f, 0.38f, 0.2f};
constexpr vec3 kBoot{0.14f, 0.11f, 0.09f};
constexpr vec3 kGun{0.15f, 0.15f, 0.17f};

constexpr vec3 kHandR{0.17f, 1.22f, 0.32f};
constexpr vec3 kHandL{0.1f, 1.24f, 0.6f};

void Build(ModelBuilder& m) {
  AddBipedBones(m, {.hips = {0.0f, 0.92f, 0.0f},
                    .spine = {0.0f, 1.0f, 0.0f},
                    .head = {0.0f, 1.46f, 0.0f},
                    .shoulderL = {-0.27f, 1.38f, 0.0f},
                    .elbowL = {-0.22f, 1.16f, 0.3f},
                    .shoulderR = {0.27f, 1.38f, 0.0f},
                    .elbowR = {0.31f, 1.13f, 0.12f},
                    .hipL = {-0.12f, 0.9f, 0.0f},
                    .kneeL = {-0.12f, 0.48f, 0.02f}});
  m.AddBone("Gun", "Forearm.R", kHandR);
  const int hips = m.Bone("Hips"), spine = m.Bone("Spine"), head = m.Bone("Head");

  m.Box({hips}, {0.0f, 0.88f, 0.0f}, {0.42f, 0.2f, 0.26f}, kPants);
  m.Box({spine, hips, 0.4f}, {0.0f, 1.2f, 0.0f}, {0.5f, 0.46f, 0.3f}, kShirt);
  m.Box({spine}, {0.0f, 1.22f, -0.2f}, {0.36f, 0.38f, 0.12f}, kOlive);
  m.Box({head}, {0.0f, 1.6f, 0.01f}, {0.24f, 0.26f, 0.25f}, kSkin);
  m.Box({head}, {0.0f, 1.72f, -0.01f}, {0.31f, 0.14f, 0.32f}, kOlive);

  m.Limb({m.Bone("UpperArm.L")}, {-0.27f, 1.38f, 0.0f}, {-0.22f, 1.16f, 0.3f}, 0.13f, 0.13f,
         kShirt);
  m.Limb({m.Bone("Forearm.L")}, {-0.22f, 1.16f, 0.3f}, kHandL, 0.11f, 0.11f, kSkin);
  m.Limb({m.Bone("UpperArm.R")}, {0.27f, 1.38f, 0.0f}, {0.31f, 1.13f, 0.12f}, 0.13f, 0.13f, kShirt);
  m.Limb({m.Bone("Forearm.R")}, {0.31f, 1.13f, 0.12f}, kHandR, 0.11f, 0.11f, kSkin);

  const int gun = m.Bone("Gun");
  m.Box({gun}, {0.16f, 1.25f, 0.4f}, {0.09f, 0.13f, 0.56f}, kGun);
  m.Limb({gun}, {0.16f, 1.27f, 0.68f}, kSoldierMuzzle, 0.05f, 0.05f, kGun);

  for (const char* side : {".L", ".R"}) {
    const float x = side[1] == 'L' ? -0.12f : 0.12f;
    m.Limb({m.Bone(std::string("Thigh") + side)}, {x, 0.9f, 0.0f}, {x, 0.48f, 0.02f}, 0.17f, 0.2f,
           kPants);
    const int shin = m.Bone(std::string("Shin") + side);
    m.Limb({shin}, {x, 0.48f, 0.02f}, {x, 0.1f, 0.0f}, 0.15f, 0.17f, kPants);
    m.Box({shin}, {x, 0.05f, 0.04f}, {0.16f, 0.1f, 0.26f}, kBoot);
  }
}

// Backing away at a jog; the rifle stays level on the horde.
Clip Run(const Skeleton& s) {
  ClipBuilder c(s, "Run", 0.6f, true);
  AddGait(c, {.stride = 34.0f, .knee = 34.0f, .bob = 0.05f});
  c.Swing("Spine", {4.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 0.0f);
  c.Swing("Head", {-4.0f, 0.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, 0.0f);
  c.Swing("UpperArm.R", {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.0f, 8, 2);
  return c.Take();
}

// One shot's kick, ready to loop.
Clip Fire(const Skeleton& s) {
  ClipBuilder c(s, "Fire", 0.3f, true);
  c.Rotate("Spine", {{0.0f, {0, 0, 0}}, {0.05f, {-5, 0, 0}}, {0.3f, {0, 0, 0}}});
  c.Rotate("Gun", {{0.0f, {0, 0, 0}}, {0.04f, {-9, 0, 0}}, {0.3f, {0, 0, 0}}});
  c.Move("Gun", {{0.0f, {0, 0, 0}}, {0.04f, {0, 0.01f, -0.06f}}, {0.3f, {0, 0, 0}}});
  c.Rotate("Head", {{0.0f, {0, 0, 0}}, {0.05f, {-4, 0, 0}}, {0.3f, {0, 0, 0}}});
  return c.Take();
}

// Hit from the front: knees go, arms fly up and the body lands on its back, rifle flung aside.
Clip Death(const Skeleton& s) {
  const Fall fall{
      .buckle = 0.25f, .ground = 0.95f, .rest = 1.4f, .hipsDrop = 0.64f, .slide = 0.45f};
  ClipBuilder c(s, "Death", 2.0f, false);
  AddFall(c, fall);
  c.Rotate("Spine",
           {{0.0f, {0, 0, 0}}, {0.25f, {18, 0, 0}}, {0.95f, {-8, 0, 0}}, {1.4f, {0, 0, 0}}});
  c.Rotate("Head",
           {{0.0f, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {0.95f, {25, 0, 0}}, {1.4f, {-6, 30, 0}}});
  c.Rotate("UpperArm.R",
           {{0.0f, {0, 0, 0}}, {0.25f, {-50, 0, 20}}, {0.95f, {-70, 0, 60}}, {1.4f, {27, 0, 75}}});
  c.Rotate("Forearm.R", {{0.0f, {0, 0, 0}}, {0.95f, {-20, 0, 0}}, {1.4f, {60, 0, 0}}});
  c.Rotate(
      "UpperArm.L",
      {{0.0f, {0, 0, 0}}, {0.25f, {-40, 0, -20}}, {0.95f, {-60, 0, -55}}, {1.4f, {54, 0, -75}}});
  c.Rotate("Forearm.L", {{0.0f, {0, 0, 0}}, {0.95f, {30, 0, 0}}, {1.4f, {20, 0, 0}}});
  c.Rotate("Gun", {{0.0f, {0, 0, 0}}, {0.95f, {0, 0, 70}}, {1.4f, {0, 0, 85}}});
  return c.Take();
}

}  // namespace
}  // namespace SoldierParts

RiggedModel BuildSoldier() {
  using namespace SoldierParts;
  ModelBuilder m;
  Build(m);
  RiggedModel model{"Soldier", m.TakeSkeleton(), m.TakeMesh(), {}};
  model.clips = {Run(model.skeleton), Fire(model.skeleton), Death(model.skeleton)};
  return model;
}

}  // namespace Ostrel::Kv::Rig
