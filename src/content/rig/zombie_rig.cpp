// The ordinary zombie: green skin, torn brown shirt, hunched, arms reaching for the squad.
#include "content/rig/biped.h"
#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {
// Every model file names its palette, Build and clips alike; its own namespace keeps them apart.
namespace ZombieParts {
namespace {

using glm::vec3;

constexpr vec3 kSkin{0.45f, 0.72f, 0.35f};
constexpr vec3 kShirt{0.55f, 0.32f, 0.25f};
constexpr vec3 kPants{0.3f, 0.28f, 0.4f};
constexpr vec3 kEyes{0.75f, 0.1f, 0.08f};

// Build uses each elbow three times: as the bone's joint, the end of the upper arm and the start
// of the forearm. Sharing one constant keeps the mesh bending where the bone turns.
constexpr vec3 kElbowL{-0.27f, 1.3f, 0.36f};
constexpr vec3 kElbowR{0.28f, 1.32f, 0.36f};

void Build(ModelBuilder& m) {
  // Hip and knee are given for the left side only; the leg loop below places the right leg's
  // geometry at the mirrored x, 0.12 and 0.13.
  AddBipedBones(m, {.hips = {0.0f, 0.86f, 0.0f},
                    .spine = {0.0f, 0.96f, 0.0f},
                    .head = {0.0f, 1.42f, 0.12f},
                    .shoulderL = {-0.27f, 1.34f, 0.06f},
                    .elbowL = kElbowL,
                    .shoulderR = {0.27f, 1.34f, 0.06f},
                    .elbowR = kElbowR,
                    .hipL = {-0.12f, 0.84f, 0.0f},
                    .kneeL = {-0.13f, 0.46f, 0.03f}});
  const int hips = m.Bone("Hips"), spine = m.Bone("Spine"), head = m.Bone("Head");

  m.Box({hips}, {0.0f, 0.84f, 0.0f}, {0.4f, 0.16f, 0.26f}, kPants);
  // The hunch is part of the bind pose: the torso's axis moves forward from z = -0.02 to 0.08 as
  // it rises from 0.84 to 1.4.
  m.Limb({spine, hips, 0.4f}, {0.0f, 0.84f, -0.02f}, {0.0f, 1.4f, 0.08f}, 0.48f, 0.28f, kShirt);
  m.Box({head}, {0.0f, 1.56f, 0.16f}, {0.25f, 0.27f, 0.26f}, kSkin);
  // Centred on the front of the head: 0.16 plus half the head's 0.26 depth is 0.29, so half of the
  // slab's 0.02 thickness shows.
  m.Box({head}, {0.0f, 1.6f, 0.29f}, {0.18f, 0.045f, 0.02f}, kEyes);

  m.Limb({m.Bone("UpperArm.L")}, {-0.27f, 1.34f, 0.06f}, kElbowL, 0.13f, 0.13f, kShirt);
  m.Limb({m.Bone("Forearm.L")}, kElbowL, {-0.25f, 1.26f, 0.68f}, 0.11f, 0.11f, kSkin);
  m.Limb({m.Bone("UpperArm.R")}, {0.27f, 1.34f, 0.06f}, kElbowR, 0.13f, 0.13f, kShirt);
  m.Limb({m.Bone("Forearm.R")}, kElbowR, {0.26f, 1.3f, 0.68f}, 0.11f, 0.11f, kSkin);

  for (const char* side : {".L", ".R"}) {
    const float x = side[1] == 'L' ? -0.12f : 0.12f;
    const float knee = side[1] == 'L' ? -0.13f : 0.13f;
    m.Limb({m.Bone(std::string("Thigh") + side)}, {x, 0.84f, 0.0f}, {knee, 0.46f, 0.03f}, 0.17f,
           0.19f, kPants);
    // The shin itself reaches y = 0, since no separate foot is added.
    m.Limb({m.Bone(std::string("Shin") + side)}, {knee, 0.46f, 0.03f}, {knee, 0.0f, 0.03f}, 0.14f,
           0.16f, side[1] == 'L' ? kPants : kSkin);
  }
}

// A shamble: the left leg drags, the head lolls, the arms bob out of step.
Clip Walk(const Skeleton& s) {
  ClipBuilder c(s, "Walk", 1.0f, true);
  AddGait(c, {.stride = 22.0f, .knee = 18.0f, .bob = 0.03f, .dragLeft = 0.55f});
  c.Swing("Spine", {10.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 6.0f}, 0.5f);
  c.Swing("Head", {8.0f, 0.0f, 6.0f}, {0.0f, 5.0f, 10.0f}, 0.25f);
  // The arms share their angles and differ in the last argument, 0 against 0.4 here and 0.2
  // against 0.7 for the forearms; equal values would move both arms in unison.
  c.Swing("UpperArm.L", {-4.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 3.0f}, 0.0f);
  c.Swing("UpperArm.R", {-4.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 3.0f}, 0.4f);
  c.Swing("Forearm.L", {0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 0.2f);
  c.Swing("Forearm.R", {0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 0.7f);
  return c.Take();
}

// Clawing with one hand after the other and snapping the head forward to bite.
Clip Attack(const Skeleton& s) {
  ClipBuilder c(s, "Attack", 0.8f, true);
  const Euler up{-40, 0, 0}, down{25, 0, 0};
  // The left arm is down at 0.2 and 0.6 s, the right at 0 and 0.4 s, so the blows alternate. The
  // key at 0.8 s repeats the one at 0, which lets the loop close without a jump.
  c.Rotate("UpperArm.L", {{0.0f, up}, {0.2f, down}, {0.4f, up}, {0.6f, down}, {0.8f, up}});
  c.Rotate("UpperArm.R", {{0.0f, down}, {0.2f, up}, {0.4f, down}, {0.6f, up}, {0.8f, down}});
  const Euler bent{-35, 0, 0}, straight{0, 0, 0};
  // The elbows share the upper arms' key times, bent while the arm is up and straight when it is
  // down, so the hand reaches out at the bottom of the stroke.
  c.Rotate("Forearm.L",
           {{0.0f, bent}, {0.2f, straight}, {0.4f, bent}, {0.6f, straight}, {0.8f, bent}});
  c.Rotate("Forearm.R",
           {{0.0f, straight}, {0.2f, bent}, {0.4f, straight}, {0.6f, bent}, {0.8f, straight}});
  c.Swing("Spine", {16.0f, 0.0f, 0.0f}, {8.0f, 6.0f, 0.0f}, 0.25f, 8, 2);
  c.Swing("Head", {4.0f, 0.0f, 0.0f}, {16.0f, 0.0f, 0.0f}, 0.0f, 8, 2);
  // Equal keys at both ends hold a fixed crouch: hips, thighs and shins keep their pose while the
  // upper body attacks.
  c.Move("Hips", {{0.0f, {0, -0.04f, 0}}, {0.8f, {0, -0.04f, 0}}});
  c.Rotate("Thigh.L", {{0.0f, {-20, 0, 0}}, {0.8f, {-20, 0, 0}}});
  c.Rotate("Shin.L", {{0.0f, {24, 0, 0}}, {0.8f, {24, 0, 0}}});
  c.Rotate("Thigh.R", {{0.0f, {8, 0, 0}}, {0.8f, {8, 0, 0}}});
  c.Rotate("Shin.R", {{0.0f, {10, 0, 0}}, {0.8f, {10, 0, 0}}});
  return c.Take();
}

// Shot down: slumps at the knees, then topples onto its back with the arms thrown wide.
Clip DeathA(const Skeleton& s) {
  ClipBuilder c(s, "DeathA", 2.0f, false);
  // The fall's 0.35, 1.05 and 1.5 s return as key times in the tracks below; retiming the fall
  // means moving those keys too, or the limbs drift out of step with the body.
  AddFall(c, {.buckle = 0.35f, .ground = 1.05f, .rest = 1.5f, .hipsDrop = 0.6f, .slide = 0.35f});
  c.Rotate("Spine",
           {{0.0f, {0, 0, 0}}, {0.35f, {25, 0, 0}}, {1.05f, {-15, 0, 0}}, {1.5f, {-12, 0, 0}}});
  c.Rotate("Head",
           {{0.0f, {0, 0, 0}}, {0.35f, {25, 0, 0}}, {1.05f, {-25, 0, 0}}, {1.5f, {-20, -35, 0}}});
  c.Rotate(
      "UpperArm.L",
      {{0.0f, {0, 0, 0}}, {0.35f, {45, 0, -10}}, {1.05f, {-40, 0, -60}}, {1.5f, {80, 0, -45}}});
  c.Rotate("UpperArm.R",
           {{0.0f, {0, 0, 0}}, {0.35f, {40, 0, 10}}, {1.05f, {-50, 0, 55}}, {1.5f, {75, 0, 50}}});
  c.Rotate("Forearm.L", {{0.0f, {0, 0, 0}}, {1.05f, {-30, 0, 0}}, {1.5f, {-20, 0, 0}}});
  c.Rotate("Forearm.R", {{0.0f, {0, 0, 0}}, {1.05f, {-10, 0, 0}}, {1.5f, {-15, 0, 0}}});
  return c.Take();
}

// Blown off its feet: tumbles backwards with limbs flailing and lands on its back by 1.4 s
// (the game carries the node through the air).
Clip DeathB(const Skeleton& s) {
  ClipBuilder c(s, "DeathB", 1.5f, false);
  // The pitch overshoots to -100 degrees at 1.1 s and settles back to -90, flat on the back.
  c.Rotate("Hips", {{0.0f, {0, 0, 0}},
                    {0.3f, {-45, 10, 10}},
                    {0.7f, {-80, -10, -10}},
                    {1.1f, {-100, 0, 8}},
                    {1.4f, {-90, 0, 6}}});
  // The hips are bound at y = 0.86, so a drop of 0.6 leaves them at 0.26.
  c.Move("Hips", {{0.0f, {0, 0, 0}},
                  {0.3f, {0, -0.2f, 0}},
                  {1.1f, {0, -0.6f, -0.2f}},
                  {1.4f, {0, -0.6f, -0.25f}}});
  c.Rotate("Spine",
           {{0.0f, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {0.9f, {-15, 0, 0}}, {1.4f, {-10, 0, 0}}});
  c.Rotate("Head",
           {{0.0f, {0, 0, 0}}, {0.2f, {-35, 0, 0}}, {0.8f, {20, 0, 0}}, {1.4f, {-15, 30, 0}}});
  const Euler highL{-150, 0, -40}, lowL{20, 0, -60}, highR{-150, 0, 40}, lowR{20, 0, 60};
  // From 0.15 to 0.95 s the arms swap between high and low every 0.2 s, the right opposite the
  // left, then both swing to their resting pose.
  c.Rotate("UpperArm.L", {{0.0f, {0, 0, 0}},
                          {0.15f, highL},
                          {0.35f, lowL},
                          {0.55f, highL},
                          {0.75f, lowL},
                          {0.95f, highL},
                          {1.4f, {80, 0, -50}}});
  c.Rotate("UpperArm.R", {{0.0f, {0, 0, 0}},
                          {0.15f, lowR},
                          {0.35f, highR},
                          {0.55f, lowR},
                          {0.75f, highR},
                          {0.95f, lowR},
                          {1.4f, {85, 0, 45}}});
  c.Rotate("Forearm.L",
           {{0.0f, {0, 0, 0}}, {0.35f, {-50, 0, 0}}, {0.75f, {-10, 0, 0}}, {1.4f, {-20, 0, 0}}});
  c.Rotate("Forearm.R",
           {{0.0f, {0, 0, 0}}, {0.35f, {-10, 0, 0}}, {0.75f, {-50, 0, 0}}, {1.4f, {-15, 0, 0}}});
  c.Rotate("Thigh.L", {{0.0f, {0, 0, 0}},
                       {0.2f, {-60, 0, -10}},
                       {0.45f, {10, 0, -15}},
                       {0.7f, {-55, 0, -10}},
                       {0.95f, {5, 0, -15}},
                       {1.4f, {10, 0, -12}}});
  c.Rotate("Thigh.R", {{0.0f, {0, 0, 0}},
                       {0.2f, {10, 0, 15}},
                       {0.45f, {-60, 0, 10}},
                       {0.7f, {5, 0, 15}},
                       {0.95f, {-50, 0, 10}},
                       {1.4f, {8, 0, 14}}});
  // Each knee folds as its own thigh swings up: the left reaches 70 at 0.2 s with its thigh at
  // -60, the right 70 at 0.45 s with its thigh at -60.
  c.Rotate("Shin.L", {{0.0f, {0, 0, 0}},
                      {0.2f, {70, 0, 0}},
                      {0.45f, {20, 0, 0}},
                      {0.7f, {75, 0, 0}},
                      {1.4f, {10, 0, 0}}});
  c.Rotate("Shin.R", {{0.0f, {0, 0, 0}},
                      {0.2f, {20, 0, 0}},
                      {0.45f, {70, 0, 0}},
                      {0.7f, {25, 0, 0}},
                      {1.4f, {15, 0, 0}}});
  return c.Take();
}

}  // namespace
}  // namespace ZombieParts

RiggedModel BuildZombie() {
  using namespace ZombieParts;
  ModelBuilder m;
  Build(m);
  // Bones and mesh must be complete before they are taken here, and the clips come last because
  // they are built against the finished skeleton.
  RiggedModel model{"Zombie", m.TakeSkeleton(), m.TakeMesh(), {}};
  const Skeleton& s = model.skeleton;
  model.clips = {Walk(s), Attack(s), DeathA(s), DeathB(s)};
  return model;
}

}  // namespace Ostrel::Kv::Rig
