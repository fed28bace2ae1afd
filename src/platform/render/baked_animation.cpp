/*
 * Checks a baked clip against its mesh and the device's texture limit, and turns a clock value
 * into two texture rows and a blend between them. Both functions depend on nothing but their
 * arguments.
 */
#include "platform/render/baked_animation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/fast_fmod.h"

namespace Ostrel::Platform {

std::string CheckBakedClipData(const BakedClipData& clip, int meshVertexCount, int maxSize) {
  const BakedClipTiming& t = clip.timing;
  if (clip.vertexCount != meshVertexCount)
    return "it was baked for " + std::to_string(clip.vertexCount) + " vertices, the mesh has " +
           std::to_string(meshVertexCount);
  if (clip.width < clip.vertexCount || clip.width <= 0 || t.frames <= 0)
    return "its texture is " + std::to_string(clip.width) + " x " + std::to_string(t.frames) +
           " for " + std::to_string(clip.vertexCount) + " vertices";
  if (clip.width > maxSize || t.frames > maxSize)
    return "its texture exceeds this device's " + std::to_string(maxSize) + " texels";
  if (!std::isfinite(t.length) || t.length <= 0.0f) return "its length is not positive";
  // Widened before multiplying so the product is not computed in int; width and frames are known
  // to be positive by now.
  const std::size_t values = static_cast<std::size_t>(clip.width) * t.frames * 4;
  if (clip.positions.size() != values || clip.normals.size() != values)
    return "its texel arrays do not match its size";
  return "";
}

BakedRows SelectBakedRows(float time, const BakedClipTiming& timing) {
  // Written as a negated test so that a NaN length also gives row 0.
  if (timing.frames <= 1 || !(timing.length > 0.0f)) return {};
  if (!std::isfinite(time)) time = 0.0f;
  const float frames = static_cast<float>(timing.frames);
  const int last = timing.frames - 1;
  if (timing.loop) {
    // With length 2 and 4 frames, time 3.75 wraps to 1.75 and f is 3.5: row 3 blends halfway into
    // row 0. Time -0.25 gives the same.
    float t = FastFmod(time, timing.length);
    if (t < 0.0f) t += timing.length;
    const float f = t / timing.length * frames;
    // f can round up to `frames` just below a whole cycle; that is row 0 again.
    const int row0 = std::min(static_cast<int>(f), last);
    const float blend = std::clamp(f - static_cast<float>(row0), 0.0f, 1.0f);
    return {row0, row0 == last ? 0 : row0 + 1, blend};
  }
  // The same clip without looping clamps 3.5 to 3, so both rows are 3 and the blend is 0.
  const float f = std::clamp(time / timing.length * frames, 0.0f, static_cast<float>(last));
  const int row0 = static_cast<int>(f);
  return {row0, std::min(row0 + 1, last), f - static_cast<float>(row0)};
}

}  // namespace Ostrel::Platform
