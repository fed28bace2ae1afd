// Authoring helpers for the rigged models: a builder that grows a skeleton and a flat-shaded
// skinned mesh together, and one that writes clip keys by bone name. Bones are placed by their
// joint position in the bind pose (bind rotations stay identity), so parts are modelled where
// they stand and rotate about their joint.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/rig/clip.h"
#include "content/rig/skeleton.h"
#include "content/rig/skinned_mesh.h"

namespace Ostrel::Kv::Rig {

// How the corners of a part follow the skeleton: fully `bone`, or, for corners below the
// part's centre, shared with `lower` (weight `lowerWeight`), which lets a torso bend softly.
struct Binding {
  int bone = 0;
  int lower = -1;
  float lowerWeight = 0.0f;
};

class ModelBuilder {
 public:
  // `joint` is the bone's bind position in model space; the parent must exist already.
  int AddBone(std::string name, std::string_view parent, glm::vec3 joint);
  int Bone(std::string_view name) const;  // a name that is not there is a modelling mistake

  void Box(Binding bind, glm::vec3 center, glm::vec3 size, glm::vec3 color);
  // A box along the segment from -> to (its length axis), `width` across and `depth` deep.
  void Limb(Binding bind, glm::vec3 from, glm::vec3 to, float width, float depth, glm::vec3 color);
  // A pyramid with a square base of side `base` centred on `root`, its point at `tip`.
  void Spike(Binding bind, glm::vec3 root, glm::vec3 tip, float base, glm::vec3 color);
  // A low ball: `rings` x `segments` facets.
  void Ball(Binding bind, glm::vec3 center, glm::vec3 radii, int rings, int segments,
            glm::vec3 color);

  Skeleton TakeSkeleton() { return std::move(skeleton_); }
  SkinnedMesh TakeMesh() { return std::move(mesh_); }

 private:
  void Tri(Binding bind, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec3 along,
           glm::vec3 color);
  void Quad(Binding bind, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside,
            glm::vec3 color);

  Skeleton skeleton_;
  std::vector<glm::vec3> joints_;
  SkinnedMesh mesh_;
};

// Euler angles in degrees (x pitch, y yaw, z roll), applied as a bone rotation.
using Euler = glm::vec3;

class ClipBuilder {
 public:
  ClipBuilder(const Skeleton& skeleton, std::string name, float length, bool loop);

  void Rotate(std::string_view bone, std::initializer_list<std::pair<float, Euler>> keys);
  void Move(std::string_view bone, std::initializer_list<std::pair<float, glm::vec3>> keys);
  // A looping swing: rotation = mean + amplitude * sin(2 pi (cycles * t / length + phase)),
  // keyed `steps` times per cycle and closed at the clip's end.
  void Swing(std::string_view bone, Euler mean, Euler amplitude, float phase, int steps = 8,
             int cycles = 1);
  // The same for a translation offset.
  void Bob(std::string_view bone, glm::vec3 mean, glm::vec3 amplitude, float phase, int steps = 8,
           int cycles = 1);

  Clip Take() { return std::move(clip_); }

 private:
  BoneTrack& Track(std::string_view bone);

  const Skeleton& skeleton_;
  Clip clip_;
};

}  // namespace Ostrel::Kv::Rig
