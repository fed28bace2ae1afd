/*
 * Keeps one pair of half-float textures per mesh name. Add drops the mesh's earlier pair and
 * uploads both anew, Bind puts them on their fixed units before a draw, and Remove or the
 * destructor deletes them.
 */
#include "platform/backend/gl/baked_animation_textures.h"

#include "platform/backend/gl/gl_texture.h"
namespace Ostrel::Platform {
namespace {

GLuint HalfFloatTexture(int width, int height, const std::vector<std::uint16_t>& texels) {
  const GLuint id = NewClampedTexture(GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // One texel row per frame, so texelFetch picks the vertex by column and the frame by row.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT,
               texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

}  // namespace

BakedAnimationTextures::~BakedAnimationTextures() {
  for (auto& [mesh, textures] : clips_) Free(textures);
}

void BakedAnimationTextures::Free(Textures& t) {
  glDeleteTextures(1, &t.positions);
  glDeleteTextures(1, &t.normals);
}

void BakedAnimationTextures::Remove(const std::string& mesh) {
  if (auto old = clips_.find(mesh); old != clips_.end()) {
    Free(old->second);
    clips_.erase(old);
  }
}

void BakedAnimationTextures::Add(const std::string& mesh, const BakedClipData& clip) {
  // emplace does nothing when the key exists and would leak the two new textures, so the earlier
  // entry goes first.
  Remove(mesh);
  const int frames = clip.timing.frames;
  clips_.emplace(mesh, Textures{HalfFloatTexture(clip.width, frames, clip.positions),
                                HalfFloatTexture(clip.width, frames, clip.normals)});
}

bool BakedAnimationTextures::Bind(const std::string& mesh) const {
  const auto found = clips_.find(mesh);
  if (found == clips_.end()) return false;
  glActiveTexture(GL_TEXTURE0 + kPositionUnit);
  glBindTexture(GL_TEXTURE_2D, found->second.positions);
  glActiveTexture(GL_TEXTURE0 + kNormalUnit);
  glBindTexture(GL_TEXTURE_2D, found->second.normals);
  // Unit 0 is made active again so a later bind that names no unit cannot replace the normal
  // texture.
  glActiveTexture(GL_TEXTURE0);
  return true;
}

}  // namespace Ostrel::Platform
