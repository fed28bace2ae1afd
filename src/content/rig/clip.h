// Keyframed bone animation. A clip holds, per animated bone, keys that offset the bone from its
// bind pose: the translation key is added to the bind translation and the rotation key is
// applied after the bind rotation (local = T(bind + t) * R(bindRotation * r)). Bones without a
// track stay in their bind pose. Translations interpolate linearly, rotations by slerp; before
// the first key and after the last the nearest key holds.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/rig/skeleton.h"

namespace Ostrel::Kv::Rig {

struct TranslationKey {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

struct RotationKey {
  float time = 0.0f;
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keys sorted by time.
struct BoneTrack {
  int bone = 0;
  std::vector<TranslationKey> translations;
  std::vector<RotationKey> rotations;
};

struct Clip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  // A looping clip wraps time by its length (author its last keys equal to its first at
  // time = length for a seamless cycle); a clip that does not loop holds its end pose.
  bool loop = false;
  std::vector<BoneTrack> tracks;
};

// Clip-local time for an arbitrary play time: wrapped into [0, length) when looping,
// clamped to [0, length] otherwise.
float ClipTime(const Clip& clip, float time);

// Local transform of every bone of `skeleton` at `time` (wrapped or clamped by ClipTime).
void SampleLocalPose(const Skeleton& skeleton, const Clip& clip, float time,
                     std::vector<glm::mat4>& out);

}  // namespace Ostrel::Kv::Rig
