/*
 * Bakes a clip's textures by running an embedded compute shader over its captured vertices. Create
 * sets up the context and compiles the kernel; each Generate call then uploads the vertex array,
 * dispatches one invocation per texel and moves the images read back into the clip. The shader
 * rounds to half precision itself before storing, so the image store has nothing left to round.
 */
#include "content/bake/gpu_info_tex_gen.h"

#include <utility>

namespace Ostrel::Kv::Bake {

namespace {

// Rounding in the kernel makes every stored value exactly representable, so the rgba16f store
// cannot round again: texels then do not depend on the driver's conversion (llvmpipe truncates
// towards zero) and equal the CPU bake's.
constexpr const char* kCSMainSource = R"(#version 310 es
layout(local_size_x = 8, local_size_y = 8, local_size_z = 1) in;

struct VertInfo {
  float position[3];
  float normal[3];
  float tangent[3];
};
layout(std430, binding = 0) readonly buffer Info { VertInfo info[]; };
uniform int VertCount;
layout(rgba16f, binding = 0) writeonly uniform highp image2D OutPosition;
layout(rgba16f, binding = 1) writeonly uniform highp image2D OutNormal;
layout(rgba16f, binding = 2) writeonly uniform highp image2D OutTangent;

// The nearest half float, ties to even, as a float.
float NearestHalf(float x) {
  uint bits = floatBitsToUint(x);
  uint sign = bits & 0x80000000u;
  uint mag = bits & 0x7fffffffu;
  uint exponent = mag >> 23;
  if (exponent >= 113u) {
    uint keptLsb = (mag >> 13) & 1u;
    return uintBitsToFloat(sign | ((mag + 0x0fffu + keptLsb) & ~0x1fffu));
  }
  if (exponent < 102u) return uintBitsToFloat(sign);
  // Below 2^-14 halves are multiples of 2^-24: drop the significand bits under that step.
  uint drop = 126u - exponent;
  uint significand = (mag & 0x7fffffu) | 0x800000u;
  uint steps = (significand + ((1u << (drop - 1u)) - 1u) + ((significand >> drop) & 1u)) >> drop;
  return uintBitsToFloat(sign | floatBitsToUint(float(steps) * uintBitsToFloat(0x33800000u)));
}

vec4 Texel(float v[3]) {
  return vec4(NearestHalf(v[0]), NearestHalf(v[1]), NearestHalf(v[2]), 0.0);
}

void CSMain(uvec3 id) {
  ivec2 texel = ivec2(id.xy);
  ivec2 size = imageSize(OutPosition);
  if (texel.x >= VertCount || texel.x >= size.x || texel.y >= size.y) return;
  VertInfo v = info[texel.y * VertCount + texel.x];
  imageStore(OutPosition, texel, Texel(v.position));
  imageStore(OutNormal, texel, Texel(v.normal));
  imageStore(OutTangent, texel, Texel(v.tangent));
}

void main() { CSMain(gl_GlobalInvocationID); }
)";

}  // namespace

std::unique_ptr<GpuInfoTexGen> GpuInfoTexGen::Create(std::string& error) {
  std::unique_ptr<GpuInfoTexGen> gen(new GpuInfoTexGen());
  // The context comes before the kernel, which is built in it. If either step fails, the half-made
  // object is destroyed on return and the caller gets nullptr with the reason in the error string.
  gen->context_ = Platform::ComputeContext::Create(error);
  if (!gen->context_) return nullptr;
  gen->infoTexGen_ = Platform::ComputeKernel::Build(kCSMainSource, error);
  if (!gen->infoTexGen_) return nullptr;
  return gen;
}

bool GpuInfoTexGen::Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) {
  // The shader indexes the buffer as row * VertCount + column, so a size mismatch would pair
  // texels with the wrong vertices.
  if (info.size() != std::size_t{clip.vertexCount} * clip.frames) {
    error = "captured vertices do not match the clip's texture size";
    return false;
  }
  const auto gx = static_cast<std::uint32_t>(infoTexGen_->WorkGroupSize()[0]);
  const auto gy = static_cast<std::uint32_t>(infoTexGen_->WorkGroupSize()[1]);
  Platform::ImageDispatch job;
  job.bufferName = "Info";
  // The vertices go up as raw bytes, which works because VertInfo is trivially copyable and its
  // 36-byte size matches the shader's array stride.
  job.buffer = std::as_bytes(info);
  job.ints = {{"VertCount", static_cast<int>(clip.vertexCount)}};
  job.imageNames = {"OutPosition", "OutNormal", "OutTangent"};
  job.width = static_cast<int>(clip.width);
  job.height = static_cast<int>(clip.frames);
  // Adding one group covers the remainder: 100 vertices with groups 8 wide give 13 groups, or 104
  // columns. An exact multiple such as 96 also gives 13, and the shader returns early for the
  // columns past the end.
  job.groups = {clip.vertexCount / gx + 1, clip.frames / gy + 1, 1};
  std::vector<std::vector<std::uint16_t>> images;
  if (!infoTexGen_->DispatchToImages(job, images, error)) return false;
  // The images are taken in the order of imageNames above, so the two lists must change together.
  // A failed dispatch returns before this point and leaves the clip's textures as they were.
  clip.posTex = std::move(images[0]);
  clip.normTex = std::move(images[1]);
  clip.tangentTex = std::move(images[2]);
  return true;
}

}  // namespace Ostrel::Kv::Bake
