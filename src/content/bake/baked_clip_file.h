// One baked animation clip on disk, and the manifest that lists the clips of a bake.
//
// The baker (tools/anim-baker, target `anim-baker`) writes one file per model and clip, named
// "{model}.{clip}.kvbake", plus "manifest.txt", into ${CMAKE_BINARY_DIR}/baked/ at build time
// (installed to <prefix>/share/rearguard/baked, beside the installed assets).
// App::DefaultBakedDir(assetsDir) finds that folder: "<exe dir>/baked", else "<assets>/baked".
//
// File layout, all integers and floats little-endian:
//
//   offset size  field
//   0      4     magic "KVAT"
//   4      4     u32 version (kBakedClipVersion)
//   8      4     u32 width: smallest power of two >= vertexCount (texture columns)
//   12     4     u32 frames: power of two (texture rows)
//   16     4     u32 vertexCount
//   20     4     f32 clip length in seconds (finite, > 0)
//   24     4     u32 flags: bit 0 = the clip loops; other bits are 0
//   28     4     u32 FNV-1a hash of the payload bytes
//   32     ...   payload: posTex, then normTex, then tangentTex
//
// Each texture is width * frames texels, row-major (row = frame, column = vertex index), each
// texel four IEEE half floats (r, g, b, a) as u16 bit patterns: 8 bytes a texel. Row i holds the
// pose at time i / frames * length. Columns >= vertexCount are (0, 0, 0, 0); a is 0 everywhere.
// The column is the vertex's index in the mesh the renderer uploads, so gl_VertexID picks it.
//
// The reader checks magic, version, sizes, flags and hash against the exact file size before it
// touches the payload, so a truncated or damaged file is rejected with a message, never read
// out of bounds. The code here is plain C++ (no GL): the app reads the files and hands the
// texels to the renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::Kv::Bake {

inline constexpr std::uint32_t kBakedClipVersion = 1;
inline constexpr std::size_t kBakedClipHeaderBytes = 32;
inline constexpr const char* kBakedClipExtension = ".kvbake";
inline constexpr const char* kBakedManifestName = "manifest.txt";
// Larger textures than this are refused: no GLES 3 device is required to take more.
inline constexpr std::uint32_t kMaxBakedTextureSize = 4096;

struct BakedClip {
  std::uint32_t width = 0;
  std::uint32_t frames = 0;
  std::uint32_t vertexCount = 0;
  float length = 0.0f;
  bool loop = false;
  // width * frames * 4 half-float bit patterns each, row-major.
  std::vector<std::uint16_t> posTex;
  std::vector<std::uint16_t> normTex;
  std::vector<std::uint16_t> tangentTex;

  std::size_t TexelCount() const { return std::size_t{width} * frames; }
};

// The whole file image of `clip`. The clip must be consistent (see CheckBakedClip).
std::vector<std::uint8_t> EncodeBakedClip(const BakedClip& clip);
// Parses a file image; false with `error` set when it is not a sound baked clip.
bool DecodeBakedClip(std::span<const std::uint8_t> bytes, BakedClip& out, std::string& error);
// "" when the sizes of `clip` agree with each other and the limits, else what is wrong.
std::string CheckBakedClip(const BakedClip& clip);

// Writes through a temporary file and a rename, so a reader never sees half a file.
bool WriteBakedClip(const std::string& path, const BakedClip& clip, std::string& error);
bool ReadBakedClip(const std::string& path, BakedClip& out, std::string& error);

// The manifest is text: one clip name "{model}.{clip}" a line; the file of a clip is
// <dir>/<name>.kvbake. Names are letters, digits, '_', '-' and '.', never starting with '.',
// so a manifest cannot point outside its folder.
bool IsValidBakedClipName(const std::string& name);
bool WriteBakedManifest(const std::string& dir, const std::vector<std::string>& names,
                        std::string& error);
bool ReadBakedManifest(const std::string& dir, std::vector<std::string>& names, std::string& error);
// <dir>/<name>.kvbake
std::string BakedClipPath(const std::string& dir, const std::string& name);

}  // namespace Ostrel::Kv::Bake
