/*
 * Lays out the two-legged skeleton and adds the shared leg and hip motion to clips. The skeleton
 * has to be built first, because the clip builder looks up bones by name and aborts on an unknown
 * one. Gait and fall both append keys to the hips, thighs and shins, so a clip takes one of them
 * and animates the upper body itself.
 */
#include "content/rig/biped.h"

namespace Ostrel::Kv::Rig {

// Parents are added before their children because a parent is looked up by name at once.
void AddBipedBones(ModelBuilder& model, const BipedJoints& j) {
  const glm::vec3 mirror(-1.0f, 1.0f, 1.0f);
  model.AddBone("Hips", "", j.hips);
  model.AddBone("Spine", "Hips", j.spine);
  model.AddBone("Head", "Spine", j.head);
  model.AddBone("UpperArm.L", "Spine", j.shoulderL);
  model.AddBone("Forearm.L", "UpperArm.L", j.elbowL);
  model.AddBone("UpperArm.R", "Spine", j.shoulderR);
  model.AddBone("Forearm.R", "UpperArm.R", j.elbowR);
  model.AddBone("Thigh.L", "Hips", j.hipL);
  model.AddBone("Shin.L", "Thigh.L", j.kneeL);
  model.AddBone("Thigh.R", "Hips", j.hipL * mirror);
  model.AddBone("Shin.R", "Thigh.R", j.kneeL * mirror);
}

// A negative pitch swings a hanging limb forward (+z); a positive one bends a knee back.
void AddGait(ClipBuilder& clip, const Gait& g) {
  clip.Swing("Thigh.L", {-5.0f, 0.0f, 0.0f}, {g.stride * g.dragLeft, 0.0f, 0.0f}, 0.0f);
  clip.Swing("Thigh.R", {-5.0f, 0.0f, 0.0f}, {g.stride, 0.0f, 0.0f}, 0.5f);
  // The knee bends most while the leg swings through, a quarter cycle behind the thigh.
  clip.Swing("Shin.L", {g.knee * g.dragLeft, 0.0f, 0.0f}, {g.knee * g.dragLeft, 0.0f, 0.0f}, 0.75f);
  // Mean equals amplitude, so the knee runs from 0 to twice `knee` (0 to 40 degrees for 20) and
  // does not bend forwards.
  clip.Swing("Shin.R", {g.knee, 0.0f, 0.0f}, {g.knee, 0.0f, 0.0f}, 0.25f);
  // Two bobs per clip, one for each leg's step; the offset runs from -2 * bob up to 0.
  clip.Bob("Hips", {0.0f, -g.bob, 0.0f}, {0.0f, g.bob, 0.0f}, 0.0f, 8, 2);
}

// Needs 0 < buckle < ground < rest, since keys are stored in the order given and not sorted.
void AddFall(ClipBuilder& clip, const Fall& f) {
  // Backwards is a negative pitch of the hips; falling onto the face mirrors it.
  const float d = f.onFace ? -1.0f : 1.0f;
  // The rebound comes 40% of the way from impact to rest: ground 1.4 and rest 2.0 give 1.64.
  const float bounce = f.ground + (f.rest - f.ground) * 0.4f;
  clip.Rotate("Hips", {{0.0f, {0, 0, 0}},
                       {f.buckle, {-12 * d, 0, 4}},
                       {f.ground, {-92 * d, 0, 8}},
                       {bounce, {-84 * d, 0, 8}},
                       {f.rest, {-90 * d, 0, 8}}});
  // A backward fall slides towards -z, a fall onto the face towards +z.
  const float slide = -f.slide * d;
  clip.Move("Hips", {{0.0f, {0, 0, 0}},
                     {f.buckle, {0, -f.hipsDrop * 0.3f, slide * 0.1f}},
                     {f.ground, {0, -f.hipsDrop, slide}},
                     {bounce, {0, -f.hipsDrop + 0.06f, slide}},
                     {f.rest, {0, -f.hipsDrop, slide}}});
  clip.Rotate("Thigh.L", {{0.0f, {0, 0, 0}},
                          {f.buckle, {-35, 0, 0}},
                          {f.ground, {-10, 0, -12}},
                          {f.rest, {12 * d, 0, -10}}});
  clip.Rotate("Thigh.R", {{0.0f, {0, 0, 0}},
                          {f.buckle, {-25, 0, 0}},
                          {f.ground, {-20, 0, 10}},
                          {f.rest, {8 * d, 0, 12}}});
  clip.Rotate(
      "Shin.L",
      {{0.0f, {0, 0, 0}}, {f.buckle, {60, 0, 0}}, {f.ground, {30, 0, 0}}, {f.rest, {6, 0, 0}}});
  clip.Rotate(
      "Shin.R",
      {{0.0f, {0, 0, 0}}, {f.buckle, {45, 0, 0}}, {f.ground, {40, 0, 0}}, {f.rest, {14, 0, 0}}});
}

}  // namespace Ostrel::Kv::Rig
