// Vertex animation baked into textures: one clip per body, a texture row per sampled frame and a
// texture column per vertex. This file holds the plain data handed to the renderer and the pure
// choice of which two rows a body shows at its animation clock ("_DT"); the GL side is
// baked_animation_textures.h. No GL and no game names here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Platform {

// How a clip's rows map to time: row i holds the pose at i / frames * length.
struct BakedClipTiming {
  float length = 1.0f;  // seconds, > 0
  int frames = 1;       // texture rows, > 0
  bool loop = false;    // looping clips wrap the clock; the others hold their last row
};

// One clip as loaded from disk: width * frames texels per texture, row-major, four half floats
// (bit patterns) a texel; columns from vertexCount on are unused.
struct BakedClipData {
  int width = 0;
  int vertexCount = 0;
  BakedClipTiming timing;
  std::vector<std::uint16_t> positions;
  std::vector<std::uint16_t> normals;
};

// "" when the clip fits a mesh of meshVertexCount vertices and a texture of at most maxSize
// texels a side, else what is wrong with it.
std::string CheckBakedClipData(const BakedClipData& clip, int meshVertexCount, int maxSize);

// The rows a body shows: row0 blended towards row1 by `blend` (0..1).
struct BakedRows {
  int row0 = 0;
  int row1 = 0;
  float blend = 0.0f;
};

// Rows for animation time `time`. A looping clip wraps by its length and blends its last row
// into row 0; any other clip starts at row 0 and holds its last row from the time that row is
// reached. A clock that is not finite reads as 0.
BakedRows SelectBakedRows(float time, const BakedClipTiming& timing);

}  // namespace Ostrel::Platform
