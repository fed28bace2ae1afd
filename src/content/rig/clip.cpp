/*
 * Turns a clip and a play time into one local matrix per bone. The time is first wrapped or
 * clamped to the clip, then each track finds the two keys around it and blends them, and the
 * result is laid over the bind pose. Keys must be sorted by time, as the search depends on it.
 */
#include "content/rig/clip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math.h"

namespace Ostrel::Kv::Rig {
namespace {

// Index of the last key at or before `time` and the blend towards the next one.
template <typename Key>
std::pair<std::size_t, float> Bracket(const std::vector<Key>& keys, float time) {
  // Needs at least one key; both callers return early on an empty list.
  if (time <= keys.front().time) return {0, 0.0f};
  if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
  // Finds the first key strictly later than `time`; the checks above ensure there is one, with
  // another before it. For keys at 0, 0.45, 0.7 and 1.2, time 0.5 gives index 1 and blend 0.05 /
  // 0.25 = 0.2.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
  const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

glm::vec3 SampleTranslation(const std::vector<TranslationKey>& keys, float time) {
  if (keys.empty()) return glm::vec3(0.0f);
  const auto [i, f] = Bracket(keys, time);
  // Also covers the last key, which has no successor to read.
  if (f == 0.0f) return keys[i].value;
  return glm::mix(keys[i].value, keys[i + 1].value, f);
}

glm::quat SampleRotation(const std::vector<RotationKey>& keys, float time) {
  if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto [i, f] = Bracket(keys, time);
  if (f == 0.0f) return keys[i].value;
  return Platform::Math::Slerp(keys[i].value, keys[i + 1].value, f);  // takes the short way round
}

}  // namespace

float ClipTime(const Clip& clip, float time) {
  // Written as a negation so that a NaN length gives 0 too.
  if (!(clip.length > 0.0f) || !std::isfinite(time)) return 0.0f;
  if (!clip.loop) return std::clamp(time, 0.0f, clip.length);
  // fmod keeps the sign of `time`: -0.3 in a 1.2 s clip becomes 0.9.
  const float wrapped = std::fmod(time, clip.length);
  return wrapped < 0.0f ? wrapped + clip.length : wrapped;
}

void SampleLocalPose(const Skeleton& skeleton, const Clip& clip, float time,
                     std::vector<glm::mat4>& out) {
  // Bones without a track keep this pose.
  BindLocalPose(skeleton, out);
  const float t = ClipTime(clip, time);
  for (const BoneTrack& track : clip.tracks) {
    if (track.bone < 0 || static_cast<std::size_t>(track.bone) >= skeleton.bones.size()) continue;
    const Bone& bone = skeleton.bones[static_cast<std::size_t>(track.bone)];
    const glm::vec3 translation = bone.bindTranslation + SampleTranslation(track.translations, t);
    const glm::quat rotation = bone.bindRotation * SampleRotation(track.rotations, t);
    out[static_cast<std::size_t>(track.bone)] =
        glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation);
  }
}

}  // namespace Ostrel::Kv::Rig
