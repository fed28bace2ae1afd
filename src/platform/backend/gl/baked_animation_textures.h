// The GPU side of baked vertex animation: per mesh, a position and a normal texture (RGBA half
// floats, read with texelFetch at column gl_VertexID), made when the clip is added at load time
// and bound to fixed texture units while that mesh's group draws. Needs a current GLES 3
// context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

#include "platform/render/baked_animation.h"

namespace Ostrel::Platform {

class BakedAnimationTextures {
 public:
  // Texture units the unit shader's samplers read; unit 0 stays the atlas's.
  static constexpr GLint kPositionUnit = 1;
  static constexpr GLint kNormalUnit = 2;

  BakedAnimationTextures() = default;
  ~BakedAnimationTextures();
  BakedAnimationTextures(const BakedAnimationTextures&) = delete;
  BakedAnimationTextures& operator=(const BakedAnimationTextures&) = delete;

  // Uploads the clip the mesh plays, replacing an earlier one. The clip must be consistent:
  // texel arrays of width * frames * 4 values, width >= vertexCount.
  void Add(const std::string& mesh, const BakedClipData& clip);
  void Remove(const std::string& mesh);
  // Binds the mesh's textures; false (nothing bound) when it plays no baked clip.
  bool Bind(const std::string& mesh) const;

 private:
  struct Textures {
    GLuint positions = 0;
    GLuint normals = 0;
  };
  static void Free(Textures& t);

  std::unordered_map<std::string, Textures> clips_;
};

}  // namespace Ostrel::Platform
