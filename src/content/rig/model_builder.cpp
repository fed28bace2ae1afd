/*
 * Generates the geometry, bones and keys that the model files ask for. Boxes, limbs, spikes and
 * balls are all reduced to single triangles, and one function decides facing, tangent and bone
 * weights for them, so the shapes need not care about winding. Clip keys are appended to one track
 * per bone, either from given lists or by sampling a sine. A misspelt bone name prints a message
 * and aborts.
 */
#include "content/rig/model_builder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/libm.h"
#include "platform/core/math.h"

namespace Ostrel::Kv::Rig {
namespace {

// Fills `bones` as well as returning the weights, which sum to 1; unused slots point at bone 0
// with weight 0.
glm::vec4 Weights(const Binding& bind, float lowerShare, glm::ivec4& bones) {
  bones = glm::ivec4(bind.bone, 0, 0, 0);
  if (bind.lower < 0 || lowerShare <= 0.0f) return {1.0f, 0.0f, 0.0f, 0.0f};
  bones[1] = bind.lower;
  return {1.0f - lowerShare, lowerShare, 0.0f, 0.0f};
}

// Any unit vector across `n`, for faces too small to give an edge direction.
glm::vec3 Across(glm::vec3 n) {
  // Picks an axis well away from `n`, because the cross product of near-parallel vectors is almost
  // zero and cannot be normalized.
  const glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(axis, n));
}

// Calls key(time, sine) at `steps` points per cycle, from 0 to `length` inclusive.
template <typename Key>
void Wave(float length, float phase, int steps, int cycles, Key key) {
  // Both ends are keyed, so 8 steps and 2 cycles give 17 keys. With whole cycles the last sine
  // equals the first up to rounding, which closes the loop.
  const int count = steps * cycles;
  for (int i = 0; i <= count; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(count);
    key(u * length,
        Platform::Libm::Sin(glm::two_pi<float>() * (u * static_cast<float>(cycles) + phase)));
  }
}

}  // namespace

// Stores the joint relative to its parent's: a spine at y 2.2 under hips at y 2.0 gets 0.2. Plain
// subtraction is enough because bind rotations are identity. `joints_` grows in step with the
// bones and shares their indices.
int ModelBuilder::AddBone(std::string name, std::string_view parent, glm::vec3 joint) {
  const int parentIndex = parent.empty() ? -1 : Bone(parent);
  const glm::vec3 origin =
      parentIndex < 0 ? glm::vec3(0.0f) : joints_[static_cast<std::size_t>(parentIndex)];
  skeleton_.bones.push_back({std::move(name), parentIndex, joint - origin, glm::quat(1, 0, 0, 0)});
  joints_.push_back(joint);
  return static_cast<int>(skeleton_.bones.size()) - 1;
}

int ModelBuilder::Bone(std::string_view name) const {
  const int index = skeleton_.Find(name);
  if (index < 0) {
    std::fprintf(stderr, "rig: no bone named '%.*s'\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
  return index;
}

// Every face gets its own corners so edges stay crisp; the normal is turned away from `inside`
// and the winding follows it. The tangent runs along `along` flattened onto the face, so the
// two halves of a quad share one. Corners below `inside` take the lower bone's share.
void ModelBuilder::Tri(Binding bind, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside,
                       glm::vec3 along, glm::vec3 color) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // The cross product is twice the triangle's area; a sliver this small has no usable normal and
  // is dropped.
  if (len < 1e-8f) return;
  n /= len;
  // Compares the normal with the direction from `inside` to the triangle's centre. This works for
  // convex parts with `inside` strictly within them, and lets callers pass corners in either
  // direction.
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
    n = -n;
    std::swap(b, c);
  }
  along -= n * glm::dot(along, n);
  const glm::vec3 tangent = glm::length(along) > 1e-6f ? glm::normalize(along) : Across(n);
  for (const glm::vec3& p : {a, b, c}) {
    SkinnedVertex v;
    v.position = p;
    v.normal = n;
    v.tangent = glm::vec4(tangent, 1.0f);
    v.color = glm::vec4(color, 1.0f);
    // The small margin keeps corners level with `inside` from counting as below it through
    // rounding.
    v.weights = Weights(bind, p.y < inside.y - 1e-4f ? bind.lowerWeight : 0.0f, v.bones);
    mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
    mesh_.vertices.push_back(v);
  }
}

// Corners must go round the edge in order, since the quad is split along a-c.
void ModelBuilder::Quad(Binding bind, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                        glm::vec3 inside, glm::vec3 color) {
  Tri(bind, a, b, c, inside, b - a, color);
  Tri(bind, a, c, d, inside, b - a, color);
}

void ModelBuilder::Box(Binding bind, glm::vec3 center, glm::vec3 size, glm::vec3 color) {
  const glm::vec3 h = size * 0.5f;
  glm::vec3 p[8];
  // The bits of `i` choose the side: 1 for +x, 2 for +y, 4 for +z, so corner 5 is right, bottom,
  // front.
  for (int i = 0; i < 8; ++i)
    p[i] = center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
  // The order 0, 1, 3, 2 walks round the face; 0, 1, 2, 3 would cross it diagonally.
  Quad(bind, p[0], p[1], p[3], p[2], center, color);  // back
  Quad(bind, p[4], p[5], p[7], p[6], center, color);  // front
  Quad(bind, p[0], p[2], p[6], p[4], center, color);  // left
  Quad(bind, p[1], p[3], p[7], p[5], center, color);  // right
  Quad(bind, p[0], p[1], p[5], p[4], center, color);  // bottom
  Quad(bind, p[2], p[3], p[7], p[6], center, color);  // top
}

// `from` and `to` must differ, as their difference is normalized.
void ModelBuilder::Limb(Binding bind, glm::vec3 from, glm::vec3 to, float width, float depth,
                        glm::vec3 color) {
  const glm::vec3 axis = glm::normalize(to - from);
  // Width runs along model x unless the limb itself does.
  const glm::vec3 side0 = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  // Removing the part of `side0` that lies along the axis leaves the cross-section square to the
  // limb even when it slants.
  const glm::vec3 side = glm::normalize(side0 - axis * glm::dot(side0, axis)) * (width * 0.5f);
  const glm::vec3 front = glm::normalize(glm::cross(side, axis)) * (depth * 0.5f);
  const glm::vec3 center = (from + to) * 0.5f;
  glm::vec3 p[8];
  // Here bit 4 chooses the end, bit 1 the side and bit 2 the front or back.
  for (int i = 0; i < 8; ++i)
    p[i] = (i & 4 ? to : from) + (i & 1 ? side : -side) + (i & 2 ? front : -front);
  Quad(bind, p[0], p[1], p[3], p[2], center, color);
  Quad(bind, p[4], p[5], p[7], p[6], center, color);
  Quad(bind, p[0], p[2], p[6], p[4], center, color);
  Quad(bind, p[1], p[3], p[7], p[5], center, color);
  Quad(bind, p[0], p[1], p[5], p[4], center, color);
  Quad(bind, p[2], p[3], p[7], p[6], center, color);
}

void ModelBuilder::Spike(Binding bind, glm::vec3 root, glm::vec3 tip, float base, glm::vec3 color) {
  const glm::vec3 axis = glm::normalize(tip - root);
  const glm::vec3 u = Across(axis) * (base * 0.5f);
  // `axis` has length 1 and is perpendicular to `u`, so `w` is also base / 2 long and the corners
  // form a square of side `base`.
  const glm::vec3 w = glm::cross(axis, u);
  const glm::vec3 corners[4] = {root + u + w, root - u + w, root - u - w, root + u - w};
  // A quarter of the way up lies within the pyramid. `root` itself lies in the base plane, so it
  // could not tell which way the base should face.
  const glm::vec3 inside = root + (tip - root) * 0.25f;
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 a = corners[i], b = corners[(i + 1) % 4];
    Tri(bind, a, b, tip, inside, b - a, color);
  }
  Quad(bind, corners[0], corners[1], corners[2], corners[3], inside, color);
}

// Ring 0 is the top pole and ring `rings` the bottom one; segments start at +z and turn towards
// +x.
void ModelBuilder::Ball(Binding bind, glm::vec3 center, glm::vec3 radii, int rings, int segments,
                        glm::vec3 color) {
  auto at = [&](int ring, int seg) {
    const float th = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float ph = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
    return center + radii * glm::vec3(Platform::Libm::Sin(th) * Platform::Libm::Sin(ph),
                                      Platform::Libm::Cos(th),
                                      Platform::Libm::Sin(th) * Platform::Libm::Cos(ph));
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      // At the top `a` and `b` meet in the pole and at the bottom `c` and `d` do, so one triangle
      // is enough there. The top one takes its tangent from c - d because b - a is about zero.
      if (r == 0)
        Tri(bind, a, c, d, center, c - d, color);
      else if (r == rings - 1)
        Tri(bind, a, b, c, center, b - a, color);
      else
        Quad(bind, a, b, c, d, center, color);
    }
}

// Keeps a reference, so the skeleton must outlive the builder.
ClipBuilder::ClipBuilder(const Skeleton& skeleton, std::string name, float length, bool loop)
    : skeleton_(skeleton) {
  clip_.name = std::move(name);
  clip_.length = length;
  clip_.loop = loop;
}

// Rotation and translation keys of a bone share one track; with two tracks, the later one would
// overwrite the earlier in sampling. The reference holds only until another track is added, so
// callers use it at once.
BoneTrack& ClipBuilder::Track(std::string_view bone) {
  const int index = skeleton_.Find(bone);
  if (index < 0) {
    std::fprintf(stderr, "rig: clip '%s' animates unknown bone '%.*s'\n", clip_.name.c_str(),
                 static_cast<int>(bone.size()), bone.data());
    std::abort();
  }
  for (BoneTrack& track : clip_.tracks)
    if (track.bone == index) return track;
  clip_.tracks.push_back(BoneTrack{index, {}, {}});
  return clip_.tracks.back();
}

// Appends without sorting, so times must rise within a call and across calls for the same bone.
void ClipBuilder::Rotate(std::string_view bone,
                         std::initializer_list<std::pair<float, Euler>> keys) {
  BoneTrack& track = Track(bone);
  for (const auto& [time, euler] : keys)
    track.rotations.push_back({time, Platform::Math::RadiansXyzToQuat(glm::radians(euler))});
}

void ClipBuilder::Move(std::string_view bone,
                       std::initializer_list<std::pair<float, glm::vec3>> keys) {
  BoneTrack& track = Track(bone);
  for (const auto& [time, offset] : keys) track.translations.push_back({time, offset});
}

// With 8 steps and one cycle, a 1.4 s clip gets 9 keys, 0.175 s apart. The sine is applied to the
// angles in degrees before each key becomes a quaternion.
void ClipBuilder::Swing(std::string_view bone, Euler mean, Euler amplitude, float phase, int steps,
                        int cycles) {
  BoneTrack& track = Track(bone);
  Wave(clip_.length, phase, steps, cycles, [&](float time, float s) {
    track.rotations.push_back(
        {time, Platform::Math::RadiansXyzToQuat(glm::radians(mean + amplitude * s))});
  });
}

void ClipBuilder::Bob(std::string_view bone, glm::vec3 mean, glm::vec3 amplitude, float phase,
                      int steps, int cycles) {
  BoneTrack& track = Track(bone);
  Wave(clip_.length, phase, steps, cycles, [&](float time, float s) {
    track.translations.push_back({time, mean + amplitude * s});
  });
}

}  // namespace Ostrel::Kv::Rig
