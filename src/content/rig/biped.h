// The two-legged skeleton shared by the soldier, the zombie and the boss, and the motions they
// have in common (a gait, a fall to the ground). Bone names: Hips (root), Spine, Head,
// UpperArm.L/R, Forearm.L/R, Thigh.L/R, Shin.L/R. ".L" is the body's left, at -x.
#pragma once

#include <glm/vec3.hpp>

#include "content/rig/model_builder.h"

namespace Ostrel::Kv::Rig {

// Joint positions of the bind pose, in model space.
struct BipedJoints {
  glm::vec3 hips;
  glm::vec3 spine;
  glm::vec3 head;
  glm::vec3 shoulderL, elbowL;
  glm::vec3 shoulderR, elbowR;
  glm::vec3 hipL, kneeL;  // the right leg mirrors the left
};

void AddBipedBones(ModelBuilder& model, const BipedJoints& joints);

struct Gait {
  float stride = 30.0f;   // thigh swing, degrees either way
  float knee = 30.0f;     // extra knee bend at the back of the stride, degrees
  float bob = 0.04f;      // hip rise at each step
  float dragLeft = 1.0f;  // scales the left leg's swing (below 1: a dragging leg)
};

// Legs and hips of a looping walk or run; one stride of each leg per clip.
void AddGait(ClipBuilder& clip, const Gait& gait);

struct Fall {
  float buckle = 0.25f;   // knees give way
  float ground = 1.0f;    // the back hits the ground
  float rest = 1.4f;      // settled and still from here on
  float hipsDrop = 0.7f;  // how far the hips joint sinks to lie at its resting height
  float slide = 0.4f;     // how far the body ends up from where it stood
  bool onFace = false;    // falls forwards onto its face instead of backwards onto its back
};

// Hips and legs of a fall that ends lying still along z, face up (or down when `onFace`).
void AddFall(ClipBuilder& clip, const Fall& fall);

}  // namespace Ostrel::Kv::Rig
